// The integrity-guarded store: digests, defaults, types, tampering, the atomic write group.

#include "core/EncryptedPlayerPrefs.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>

#include "engine/crypto/md5.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/log/log.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "tests/core/FakePreferenceStore.hpp"

namespace {

// Checks a preference store in which each value is kept beside an MD5 check and the index of the
// key that went into it. Values are written through the static EncryptedPlayerPrefs or planted by
// hand in a fake store, then read back; a read whose type, text, key and check do not agree
// returns the caller's default. The store and the keys must both be installed before writes take
// effect. Further tests cover grouped writes, interrupted rewrites, lost unflushed data and the
// refusal of malformed keys.
const std::string kPrivateKey = "TestPrivateKey-23chars!";
// The fixed digests in the tests were computed from these keys and the private key, so changing a
// character of either invalidates them. The order matters too, because the stored index selects a
// key by its position.
const std::vector<std::string> kKeys = {"key0AAAA", "key1BBBB", "key2CCCC", "key3DDDD", "key4EEEE"};

// Gives each test an empty fake store, the known keys and a fixed seed for the index draw, so that
// the sequence of drawn keys repeats from run to run. The store is shared with
// EncryptedPlayerPrefs, which lets a test inspect or alter entries behind its back.
class EncryptedPlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_shared<FakePreferenceStore>();
        EncryptedPlayerPrefs::InstallStore(store);
        ASSERT_EQ(EncryptedPlayerPrefs::InstallKeys(kPrivateKey, kKeys), std::nullopt);
        EncryptedPlayerPrefs::SeedKeyIndexDraw(12345);
    }
    // Store and keys are static state that outlives the fixture; without the reset, the next test
    // would start with this one's.
    void TearDown() override { EncryptedPlayerPrefs::Reset(); }

    // Writes the three entries by hand, as another device or the backend restore would.
    void writeEntries(const std::string& key, FakePreferenceStore::Value value, const std::string& check,
                      int index) {
        // Assigning to the live map bypasses the setters, so planted entries open no write group
        // and do not raise the write count.
        store->live[key] = std::move(value);
        store->live[key + "_encryption_check"] = check;
        store->live[key + "_used_key"] = index;
    }

    std::shared_ptr<FakePreferenceStore> store;
};

TEST(Md5Test, MatchesPublishedVectorsAndUtf8Bytes) {
    struct Case {
        std::string text;
        std::string digest;
    };
    const Case cases[] = {
        // The test suite of RFC 1321.
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Non-ASCII text is digested over its UTF-8 bytes.
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e, \xD0\xBC\xD0\xB8\xD1\x80 \xE6\x97\xA5\xE6\x9C\xAC",
         "6ac80f96845433f1f28efad8949ced61"},
    };
    for (const Case& c : cases) {
        // The preference class and the engine each expose a digest function, and both have to give
        // the same lower-case hex text.
        EXPECT_EQ(EncryptedPlayerPrefs::Md5(c.text), c.digest) << c.text;
        EXPECT_EQ(engine::md5Hex(c.text), c.digest) << c.text;
    }
}

TEST(Md5Test, DigestsBytesPastAnEmbeddedZero) {
    // The explicit length of 3 keeps the zero byte and the "b"; built from the literal alone, the
    // string would end at the zero and equal "a".
    const std::string withZero("a\0b", 3);
    EXPECT_NE(EncryptedPlayerPrefs::Md5(withZero), EncryptedPlayerPrefs::Md5("a"));
    EXPECT_EQ(EncryptedPlayerPrefs::Md5(withZero).size(), 32u);
}

TEST_F(EncryptedPlayerPrefsTest, CheckDigestFollowsTheStoredFormForAKnownKeySet) {
    struct Case {
        std::string typeWord;
        int index;
        std::string valueText;
        std::string digest;  // MD5 of typeWord_privateKey_key[index]_valueText, computed elsewhere
    };
    // The index picks the key by position. The second case, for example, digests
    // "int_TestPrivateKey-23chars!_key3DDDD_600": type word, private key, key 3 and value text,
    // joined by underscores.
    const Case cases[] = {
        {"int", 0, "-15", "29375a23ed3cab6de31e1ca5f6c8bb9b"},
        {"int", 3, "600", "c9e513269e8b71926e5c06425787e708"},
        {"int", 1, "0", "207159deda2f0e7d4525cb0640115034"},
        {"string", 4, "rifle", "39c13e7d152798077452a1d59428a578"},
        {"string", 0, "", "73c8fd34a5da2992e37cb2be030e8c9e"},
        {"string", 2,
         "Gr\xC3\xBC\xC3\x9F"
         "e, \xD0\xBC\xD0\xB8\xD1\x80",
         "6b2242d69076bf2e17bd765b0fdd1fd7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncryptedPlayerPrefs::CheckDigest(c.typeWord, c.index, c.valueText), c.digest)
            << c.valueText;
    }
    // With five keys the valid indices are 0 to 4. The values just outside on both sides yield an
    // empty text instead of a digest, and no key is looked up beyond the list.
    EXPECT_EQ(EncryptedPlayerPrefs::CheckDigest("int", 5, "1"), "");
    EXPECT_EQ(EncryptedPlayerPrefs::CheckDigest("int", -1, "1"), "");
}

TEST_F(EncryptedPlayerPrefsTest, HandMadeEntriesWithKnownDigestsReadBack) {
    // These digests come from the table of the previous test, so each index has to name the key
    // used there: 3 for 600, 0 for -15 and 4 for "rifle".
    writeEntries("gold", 600, "c9e513269e8b71926e5c06425787e708", 3);
    writeEntries("score", -15, "29375a23ed3cab6de31e1ca5f6c8bb9b", 0);
    writeEntries("bob_weapon", std::string("rifle"), "39c13e7d152798077452a1d59428a578", 4);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 600);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("score", 0), -15);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "none"), "rifle");
}

TEST_F(EncryptedPlayerPrefsTest, IntegerTextHasNoSignForZeroAndNoPadding) {
    // This text goes into the digest, so another spelling of the same number, such as "+600" or
    // "0600", would make existing checks fail.
    EXPECT_EQ(EncryptedPlayerPrefs::IntText(0), "0");
    EXPECT_EQ(EncryptedPlayerPrefs::IntText(-15), "-15");
    EXPECT_EQ(EncryptedPlayerPrefs::IntText(1000000), "1000000");
    // INT_MIN has no positive counterpart in 32 bits, so a conversion that negates the number
    // first would overflow.
    EXPECT_EQ(EncryptedPlayerPrefs::IntText(INT_MIN), "-2147483648");
}

TEST_F(EncryptedPlayerPrefsTest, KeysNeverWrittenReadAsTheDefaultOfEachCall) {
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 0);
    // The default belongs to the call: the 0 returned just before was not stored, so the same
    // missing key now gives 600.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 600), 600);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "rifle"), "rifle");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", ""), "");
    // Written only through the plain store: no check entry, so the default.
    store->setInt("plain", 4);
    store->setString("plainText", "x");
    // The entry exists with the right type and still is not returned, because a value without its
    // check counts as unwritten.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("plain", -1), -1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("plainText", "d"), "d");
}

TEST_F(EncryptedPlayerPrefsTest, ValuesReadBackExactlyAsWritten) {
    const std::int32_t ints[] = {0, -15, 1, 600, INT_MAX, INT_MIN};
    for (std::int32_t value : ints) {
        EncryptedPlayerPrefs::SetInt("value", value);
        // The default 7 is not among the written values, so a failed read cannot pass for a
        // successful one.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("value", 7), value);
        EXPECT_EQ(std::get<std::int32_t>(store->live.at("value")), value) << "the value stays readable";
    }
    // The empty text must come back as a stored value and not as the default. The underscores
    // matter because the digest input uses the same character as its separator.
    const std::string texts[] = {"", "rifle", "two words ",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e \xE6\x97\xA5\xE6\x9C\xAC",
                                 "under_score_and_\"quotes\""};
    for (const std::string& text : texts) {
        EncryptedPlayerPrefs::SetString("text", text);
        EXPECT_EQ(EncryptedPlayerPrefs::GetString("text", "rifle"), text);
        EXPECT_EQ(std::get<std::string>(store->live.at("text")), text);
    }
}

TEST_F(EncryptedPlayerPrefsTest, StoredEntriesHaveTheirPlatformTypesAndAValidCheck) {
    EncryptedPlayerPrefs::SetInt("gold", -15);
    EncryptedPlayerPrefs::SetString("name", "\xC3\xA9t\xC3\xA9");
    struct Case {
        std::string key;
        std::string typeWord;
        std::string valueText;
    };
    for (const Case& c : {Case{"gold", "int", "-15"}, Case{"name", "string", "\xC3\xA9t\xC3\xA9"}}) {
        const auto index = store->getInt(c.key + "_used_key");
        const auto check = store->getString(c.key + "_encryption_check");
        ASSERT_TRUE(index.has_value()) << c.key;
        ASSERT_TRUE(check.has_value()) << c.key;
        EXPECT_GE(*index, 0);
        EXPECT_LE(*index, 4);
        // The index is drawn at each write, so the expected digest is recomputed with the index
        // found in the store instead of being fixed here.
        EXPECT_EQ(*check, EncryptedPlayerPrefs::CheckDigest(c.typeWord, *index, c.valueText));
        EXPECT_EQ(check->find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(check->size(), 32u);
    }
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(store->live.at("gold")));
    EXPECT_TRUE(std::holds_alternative<std::string>(store->live.at("name")));
}

TEST_F(EncryptedPlayerPrefsTest, AValueReadWithTheOtherTypeGivesTheDefault) {
    // The number 5 and the text "5" have the same value text; the type word in the digest and the
    // type of the stored entry tell them apart.
    EncryptedPlayerPrefs::SetInt("number", 5);
    EncryptedPlayerPrefs::SetString("digits", "5");
    EncryptedPlayerPrefs::SetString("empty", "");
    EncryptedPlayerPrefs::SetInt("zero", 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("number", "text default"), "text default");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("digits", -3), -3);
    // Empty text and zero are what a lenient conversion would turn into each other, so they get
    // their own checks in both directions.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("empty", -3), -3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("zero", "d"), "d");
    // A rewrite with the other type replaces the key: only the new type reads.
    EncryptedPlayerPrefs::SetString("number", "five");
    // The rewrite reuses the same three entry names, so the check of the former integer is
    // overwritten and cannot vouch for it any more.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("number", "d"), "five");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("number", -3), -3);
}

TEST_F(EncryptedPlayerPrefsTest, TamperedEntriesReadAsTheDefault) {
    struct Case {
        const char* what;
        std::function<void(FakePreferenceStore&)> tamper;
    };
    // Each case alters a single one of the three entries and leaves the other two valid, which
    // shows that none of them can change unnoticed.
    const Case cases[] = {
        {"value edited", [](FakePreferenceStore& s) { s.live["gold"] = 601; }},
        {"value stored as text", [](FakePreferenceStore& s) { s.live["gold"] = std::string("600"); }},
        {"check digit changed",
         [](FakePreferenceStore& s) {
             // Only the last digit differs, 9 for 8, so a comparison of just a part of the digest
             // would let this through.
             s.live["gold_encryption_check"] = std::string("c9e513269e8b71926e5c06425787e709");
         }},
        {"check in upper case",
         [](FakePreferenceStore& s) {
             // The same digest in capitals is refused: the check is compared as exact text, not as
             // a hexadecimal number.
             s.live["gold_encryption_check"] = std::string("C9E513269E8B71926E5C06425787E708");
         }},
        {"check with a trailing blank",
         [](FakePreferenceStore& s) {
             s.live["gold_encryption_check"] = std::string("c9e513269e8b71926e5c06425787e708 ");
         }},
        {"check removed", [](FakePreferenceStore& s) { s.live.erase("gold_encryption_check"); }},
        {"check stored as integer", [](FakePreferenceStore& s) { s.live["gold_encryption_check"] = 0; }},
        {"index changed within range", [](FakePreferenceStore& s) { s.live["gold_used_key"] = 2; }},
        {"index removed, reads as 0", [](FakePreferenceStore& s) { s.live.erase("gold_used_key"); }},
        {"index 5", [](FakePreferenceStore& s) { s.live["gold_used_key"] = 5; }},
        {"index -1", [](FakePreferenceStore& s) { s.live["gold_used_key"] = -1; }},
        {"index far out of range", [](FakePreferenceStore& s) { s.live["gold_used_key"] = INT_MAX; }},
        {"index stored as text", [](FakePreferenceStore& s) { s.live["gold_used_key"] = std::string("3"); }},
    };
    for (const Case& c : cases) {
        // Rewrites all three entries, because the case before may have erased one or changed its
        // type.
        writeEntries("gold", 600, "c9e513269e8b71926e5c06425787e708", 3);
        ASSERT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 600) << "untouched entries must pass";
        c.tamper(*store);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), -1) << c.what;
    }
}

TEST_F(EncryptedPlayerPrefsTest, TamperedTextValuesReadAsTheDefault) {
    // Edits that a comparison ignoring case, trimming blanks or matching a prefix would accept.
    const std::string edits[] = {"Rifle", "rifle ", "", "rifl"};
    for (const std::string& edited : edits) {
        writeEntries("bob_weapon", std::string("rifle"), "39c13e7d152798077452a1d59428a578", 4);
        ASSERT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "x"), "rifle");
        store->live["bob_weapon"] = edited;
        EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "default"), "default") << edited;
    }
}

TEST_F(EncryptedPlayerPrefsTest, AReadNeverWrites) {
    EncryptedPlayerPrefs::SetInt("good", 3);
    EncryptedPlayerPrefs::SetString("text", "t");
    // Two kinds of damaged entry: this one has a valid index and a wrong digest, while "badIndex"
    // points past the last key. Reading either must neither repair nor delete it.
    writeEntries("bad", 9, "00000000000000000000000000000000", 1);
    store->live["badIndex"] = 1;
    store->live["badIndex_encryption_check"] = std::string("x");
    store->live["badIndex_used_key"] = 9;
    // Copied after the damaged entries are in place, so the final comparison covers them as well
    // as the sound ones.
    const auto before = store->live;
    const int writesBefore = store->writeCount;
    const std::function<void()> reads[] = {
        [] { EncryptedPlayerPrefs::GetInt("good", 0); },
        [] { EncryptedPlayerPrefs::GetString("good", ""); },
        [] { EncryptedPlayerPrefs::GetString("text", ""); },
        [] { EncryptedPlayerPrefs::GetInt("bad", 0); },
        [] { EncryptedPlayerPrefs::GetInt("badIndex", 0); },
        [] { EncryptedPlayerPrefs::GetInt("missing", 0); },
        [] { EncryptedPlayerPrefs::GetString("missing", "d"); },
    };
    for (const auto& read : reads) {
        read();
    }
    EXPECT_EQ(store->writeCount, writesBefore);
    // The two groups are those of SetInt and SetString at the start of the test; the hand-written
    // entries opened none, and the reads must add none.
    EXPECT_EQ(store->groupsOpened, 2);
    EXPECT_EQ(store->live, before);
}

TEST_F(EncryptedPlayerPrefsTest, EachWriteIsOneGroupOfItsThreeEntries) {
    EncryptedPlayerPrefs::SetInt("gold", 600);
    EncryptedPlayerPrefs::SetString("bob_weapon", "rifle");
    // One group number per single write: the first three belong to "gold" and the next three to
    // "bob_weapon". A different pattern would mean that a value could become durable without its
    // check.
    ASSERT_EQ(store->groupOfWrite, (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(store->groupDepth, 0);
    for (const char* key : {"gold", "gold_encryption_check", "gold_used_key", "bob_weapon",
                            "bob_weapon_encryption_check", "bob_weapon_used_key"}) {
        // The test never flushes, so finding the entries here shows that closing the group was
        // enough to make them durable in this store.
        EXPECT_TRUE(store->durable.count(key)) << key;
    }
}

TEST_F(EncryptedPlayerPrefsTest, AnInterruptedRewriteLeavesTheOldValueReadable) {
    // The process dies after some of the three writes of a rewrite: what is durable at that moment
    // must still read as the old value, never as a value beside the check of another.
    for (int writesDone = 1; writesDone <= 3; ++writesDone) {
        // A new store for each round restarts the write count and keeps the result of the previous
        // round out of this one.
        auto oldStore = std::make_shared<FakePreferenceStore>();
        EncryptedPlayerPrefs::InstallStore(oldStore);
        EncryptedPlayerPrefs::SetInt("gold", 100);
        std::map<std::string, FakePreferenceStore::Value> leftOnDisk;
        const int writesBefore = oldStore->writeCount;
        // The count includes the three writes that stored 100. With writesBefore at 3 and
        // writesDone at 2, the copy is taken after write 5, the second of the rewrite. The
        // callback holds references to locals of this round, so it must not run after the round
        // ends.
        oldStore->afterWrite = [&](int count) {
            if (count == writesBefore + writesDone) {
                // Copies the durable entries while the group is still open. Even after the third
                // write they must hold the old set, since only the commit replaces it.
                leftOnDisk = oldStore->durable;
            }
        };
        EncryptedPlayerPrefs::SetInt("gold", 250);
        auto restarted = std::make_shared<FakePreferenceStore>();
        restarted->live = leftOnDisk;
        EncryptedPlayerPrefs::InstallStore(restarted);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 100) << "died after write " << writesDone;
        // The same restarted store now receives what was durable after the group closed, so the
        // new value appears complete with its own check and index.
        restarted->live = oldStore->durable;
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 250) << "after the commit";
    }
}

TEST_F(EncryptedPlayerPrefsTest, EveryWriteDrawsAnIndexFromAllFiveKeys) {
    std::set<std::int32_t> indices;
    std::set<std::string> checks;
    // With an even draw, 200 writes miss a given key with a chance of 0.8 to the power of 200,
    // about 4e-20, and the fixed seed makes the outcome repeatable anyway.
    for (int i = 0; i < 200; ++i) {
        EncryptedPlayerPrefs::SetInt("gold", 600);
        ASSERT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 600);
        const std::int32_t index = *store->getInt("gold_used_key");
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 4);
        indices.insert(index);
        checks.insert(*store->getString("gold_encryption_check"));
    }
    EXPECT_EQ(indices, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    // The value stays 600 throughout, so the digests can differ only through the key, and five
    // keys give five digests.
    EXPECT_EQ(checks.size(), 5u) << "one digest per key";
}

TEST_F(EncryptedPlayerPrefsTest, WithoutStoreOrKeysReadsGiveDefaultsAndWritesNothing) {
    // SetUp has already installed both parts, so they are removed first and the store is then put
    // back alone.
    EncryptedPlayerPrefs::Reset();
    EXPECT_FALSE(EncryptedPlayerPrefs::IsReady());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 5), 5);
    EncryptedPlayerPrefs::SetInt("gold", 1);  // no store: dropped without a crash

    EncryptedPlayerPrefs::InstallStore(store);  // a store but no keys
    EXPECT_FALSE(EncryptedPlayerPrefs::IsReady());
    EncryptedPlayerPrefs::SetInt("gold", 1);
    EncryptedPlayerPrefs::SetString("name", "x");
    // Without keys no check can be computed, so both setters drop the value entirely and do not
    // leave an unguarded entry behind.
    EXPECT_EQ(store->writeCount, 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("name", "d"), "d");
    EXPECT_TRUE(EncryptedPlayerPrefs::keys().empty());
}

TEST_F(EncryptedPlayerPrefsTest, UseBeforeInstallationIsLoggedOnceAndInstalledKeysAreRedacted) {
    engine::CapturingLogSink log;
    // Clears the memory of messages that are logged only once; otherwise an earlier test that
    // triggered this one would leave the count at 0.
    engine::Log::resetOnce();
    EncryptedPlayerPrefs::Reset();
    EncryptedPlayerPrefs::GetInt("gold", 0);
    EncryptedPlayerPrefs::SetInt("gold", 1);
    // The read and the write both came too early, yet they share a single message.
    EXPECT_EQ(log.count("before their store and keys were installed"), 1u);

    // Installing the keys is what makes the log hide them, so the leaking line has to be logged
    // after this call.
    ASSERT_EQ(EncryptedPlayerPrefs::InstallKeys(kPrivateKey, kKeys), std::nullopt);
    engine::Log::info("leaked " + kPrivateKey + " and " + kKeys[3]);
    EXPECT_FALSE(log.contains(kPrivateKey));
    EXPECT_FALSE(log.contains(kKeys[3]));
}

TEST_F(EncryptedPlayerPrefsTest, WithTheEngineStoreOnlyFlushedWritesSurviveACrash) {
    auto memory = std::make_shared<engine::MemoryPreferenceStore>();
    EncryptedPlayerPrefs::InstallStore(memory);
    EncryptedPlayerPrefs::SetInt("gold", 100);
    EncryptedPlayerPrefs::SetString("bob_weapon", "rifle");
    // Marks the state that survives the crash: 100 and "rifle" are flushed, the later 250 is not.
    memory->flush();
    EncryptedPlayerPrefs::SetInt("gold", 250);
    // The unflushed value is already visible to readers in the running process; it is lost only at
    // the restart.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 250);
    memory->crashAndRestart();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 100);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "d"), "rifle");
}

TEST_F(EncryptedPlayerPrefsTest, MalformedKeysAreRefusedWithoutShowingThem) {
    struct Case {
        const char* what;
        std::string privateKey;
        std::vector<std::string> keys;
    };
    // Each case breaks one rule and keeps the others. The tab and the accented letter still make
    // private keys of 23 bytes, and the key with the newline still has eight characters, so these
    // are refused for their content and not for their length.
    const Case cases[] = {
        {"private key too short", "ShortPrivateKey", kKeys},
        {"private key too long", kPrivateKey + "X", kKeys},
        {"private key not printable", std::string("TestPrivateKey-23chars\t"), kKeys},
        {"private key not ASCII", "TestPrivateKey-23char\xC3\xA9", kKeys},
        {"four keys", kPrivateKey, {"key0AAAA", "key1BBBB", "key2CCCC", "key3DDDD"}},
        {"six keys", kPrivateKey, {"key0AAAA", "key1BBBB", "key2CCCC", "key3DDDD", "key4EEEE", "key5FFFF"}},
        {"a key of 7", kPrivateKey, {"key0AAAA", "key1BBB", "key2CCCC", "key3DDDD", "key4EEEE"}},
        {"an empty key", kPrivateKey, {"key0AAAA", "key1BBBB", "", "key3DDDD", "key4EEEE"}},
        {"a key with a newline", kPrivateKey, {"key0AAAA", "key1BBBB", "key2CCC\n", "key3DDDD", "key4EEEE"}},
    };
    for (const Case& c : cases) {
        const auto refusal = EncryptedPlayerPrefs::InstallKeys(c.privateKey, c.keys);
        ASSERT_TRUE(refusal.has_value()) << c.what;
        // The refusal text may end up in a log or on screen, so it is searched for the beginning
        // of the keys, which also catches a shortened quotation.
        EXPECT_EQ(refusal->find("TestPrivateKey"), std::string::npos) << c.what;
        EXPECT_EQ(refusal->find("key1BBB"), std::string::npos) << c.what;
        // The keys installed before stay.
        EXPECT_EQ(EncryptedPlayerPrefs::keys(), kKeys) << c.what;
        // A refusal must change nothing: replacing only one part would make values already stored
        // unreadable.
        EXPECT_EQ(EncryptedPlayerPrefs::privateKey(), kPrivateKey) << c.what;
    }
}

TEST_F(EncryptedPlayerPrefsTest, OtherKeysReadEveryStoredValueAsItsDefault) {
    EncryptedPlayerPrefs::SetInt("gold", 600);
    EncryptedPlayerPrefs::SetString("bob_weapon", "rifle");
    struct Case {
        const char* what;
        std::string privateKey;
        std::vector<std::string> keys;
    };
    // One case changes a single character of the private key, the other only the letter case of
    // the five keys; either is enough to make the recomputed digests differ.
    const Case cases[] = {
        {"another private key", "TestPrivateKey-23chars?", kKeys},
        {"other keys", kPrivateKey, {"KEY0AAAA", "KEY1BBBB", "KEY2CCCC", "KEY3DDDD", "KEY4EEEE"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(EncryptedPlayerPrefs::InstallKeys(c.privateKey, c.keys), std::nullopt) << c.what;
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), -1) << c.what;
        EXPECT_EQ(EncryptedPlayerPrefs::GetString("bob_weapon", "d"), "d") << c.what;
    }
    // Reading under the wrong keys left the entries as they were, so installing the first set
    // again brings the value back.
    ASSERT_EQ(EncryptedPlayerPrefs::InstallKeys(kPrivateKey, kKeys), std::nullopt);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", -1), 600) << "the same keys read the values again";
}

}  // namespace
