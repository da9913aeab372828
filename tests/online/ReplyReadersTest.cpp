#include <gtest/gtest.h>

#include <set>
#include <string>

#include "online/BackupReply.hpp"
#include "online/CrossPromotionBanner.hpp"
#include "online/FBUtils.hpp"

namespace {

std::string nested(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Replies and catalogues nested hundreds of thousands of levels deep, where the readers expect a
// value, are refused like any malformed reply: none of them recurses once per level (copying such
// a value into the friends list used to overflow the stack).
TEST(ReplyReaders, RefuseDeeplyNestedReplies) {
    const std::string deep = nested(300000);
    const std::string deepObject = R"({"x": )" + deep + "}";

    EXPECT_FALSE(FBUtils::DeserializeServerResponse(deepObject).has_value());
    EXPECT_TRUE(FBUtils::DeserializeJSONProfile(R"({"first_name": "Al", "x": )" + deep + "}").empty());
    EXPECT_TRUE(FBUtils::DeserializeJSONFriends(R"({"friends": {"data": [{"id": "12", "x": )" + deep + "}]}}")
                    .empty());
    EXPECT_FALSE(
        FBUtils::DeserializePictureURLString(R"({"data": {"url": "u", "x": )" + deep + "}}").has_value());
    EXPECT_FALSE(CrossPromotionBanner::ChooseFromCatalog("[" + deepObject + "]").has_value());

    // The backup's data arrives as a text inside the reply: its nesting is checked when it is read.
    BackupReply reply;
    const std::string response =
        R"({"type": "load", "index": 1, "hash": "h", "username": "u", "friends": [],)"
        R"( "data": ")" +
        deepObject + "\"}";
    EXPECT_EQ(BackupReply::ReadBackup(response, 1, "12", {}, reply), BackupReply::Outcome::DataError);

    // Shallow replies still read as before.
    EXPECT_EQ(FBUtils::DeserializeJSONFriends(R"({"friends": {"data": [{"id": "12", "x": [[1]]}]}})").size(),
              1u);
    const auto choice = CrossPromotionBanner::ChooseFromCatalog(
        R"([{"code": "velk"}, {"code": "zomb", "image4x3": "i", "url_android": "s"}])");
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->imageUrl, "i");
    EXPECT_EQ(choice->storeUrl, "s");
}

}  // namespace
