"""The text keys the game looks up, with their placeholders and where each is shown.

Every language module (english.py, french.py, ...) must give a text for every key listed here,
with exactly the placeholders declared here. Keys built from enumeration names (heroes, weapons,
power strikes, monsters, achievements) are generated below from those enumerations so that a new
value cannot be forgotten.
"""

# (key, placeholders, where the game shows it). Placeholders: "" none, "0" for {0}, "01" for {0} {1}.
FIXED_KEYS = [
    # Message box: failures and notices (no title, no action button).
    ("not_enough_money_msg", "", "message box when a purchase costs more than the wallet holds"),
    ("data_error", "", "message box when a backend reply fails its check"),
    ("old_ver_error", "", "message box when the backend asks for a newer game version"),
    ("old_ver_records_error", "", "message box when the friends' records need a newer version"),
    ("no_internet_connection", "", "message box when an online item is pressed offline"),
    ("video_not_available", "", "message box when no rewarded video can be shown"),
    ("fblogin_failed", "", "message box when the social login fails on the map"),
    ("hero_is_not_available", "01", "message box on a locked hero button: {0} hero name, {1} mission"),
    ("wall_not_possible", "", "message box when a wall cannot be set up (no monster, or it is at the hero)"),
    ("survival_mode_available", "0", "message box on the survival button before it opens: {0} mission"),
    ("hint_medkit_freezer_use", "", "message shown once before the first time- or move-limit mission"),
    ("confirm_end_mission_message", "", "confirm popup of the pause popup's exit button"),
    # Map announcements of what opens at a mission.
    ("good_news", "", "title of the unlock announcements"),
    ("wall_new_rank_opened", "0", "announcement: {0} wall rank"),
    ("powerup_opened", "0", "announcement: {0} localised power-strike name"),
    ("weapon_new_rank_opened", "01", "announcement: {0} localised weapon name, {1} rank"),
    ("survival_open", "", "announcement when survival mode opens"),
    ("go_to", "", "action button of the announcements"),
    # Loading overlay captions.
    ("loading_msg", "", "loading overlay, default caption"),
    ("saving_msg", "", "loading overlay while a backup is uploaded"),
    ("getting_fb_data", "", "loading overlay while friends' records are fetched"),
    # Arrows, hatch and map labels.
    ("next", "", "briefing and tutorial next arrow"),
    ("start", "", "briefing next arrow on the last page"),
    ("close", "", "tutorial next arrow on the last page"),
    ("exit", "", "end popup exit button after a loss"),
    ("day", "", "hatch: word above the mission number"),
    ("survival", "", "hatch label of a survival run"),
    ("your_wave_record", "0", "survival button on the map: {0} best survival result"),
    # Upgrade pages, briefing pages and free rewards.
    ("yes", "", "medkit card: grants invulnerability"),
    ("no", "", "medkit card: no invulnerability"),
    ("buy", "", "weapon card button of a weapon not owned"),
    ("upgrade", "", "weapon card button of an owned weapon"),
    ("level", "0", "weapon rank label: {0} rank"),
    ("available_on_day", "0", "locked weapon, strike or wall: {0} opening mission"),
    ("available_on_rank", "0", "hero health upgrade locked: {0} hero rank needed"),
    ("fully_upgraded", "", "hero health at the top rank"),
    ("charge_free", "", "briefing bus page: video charge button"),
    ("not_available", "", "briefing bus page: video charge button without a video"),
    ("first_time_free", "", "top-weapon rental price while the first rental is free"),
    ("task_complete", "", "free rewards item already paid"),
    ("get_free_dollars", "", "free rewards item: cash video"),
    ("get_free_gold", "", "free rewards item: gold video and social pages"),
    ("connect_facebook", "", "settings item title: connect the social account"),
    ("disconnect_facebook", "", "settings item title: disconnect the social account"),
    ("your_data_backedup", "", "settings item text while connected"),
    ("backup_your_data", "", "settings item text while not connected"),
    ("invite_title", "", "title of the social invite dialog"),
    ("invite_message", "", "message of the social invite dialog"),
    ("player_name", "", "records popup: the player's own row without a social account"),
    # End popup.
    ("game_won_title", "", "end popup title after a win"),
    ("game_won_subtitle", "0", "end popup subtitle after a win: {0} mission"),
    ("game_lost_title", "", "end popup title after a loss"),
    ("game_lost_subtitle", "0", "end popup subtitle after a loss: {0} mission"),
    ("survival_lost_title", "0", "end popup subtitle after a survival run: {0} waves held"),
    ("revive", "0", "revive buttons: {0} health in percent"),
    # Battle labels.
    ("crit_message", "", "damage label of a critical hit (a number follows on the next line)"),
    ("damage_multiply_message", "0", "combo banner: {0} multiplier such as 1.5"),
    ("result_good", "", "rating of a move of 16 to 25 blocks"),
    ("result_awesome", "", "rating of a move of 26 to 35 blocks"),
    ("result_impressive", "", "rating of a move of 36 to 50 blocks"),
    ("result_unbelievable", "", "rating of a move of more than 50 blocks"),
]

# Battle hints picked at random for the hatch and the battle: "hint1" .. "hint16".
HINT_KEYS = [("hint%d" % n, "", "hatch and battle hint") for n in range(1, 17)]

# Texts that scene layouts use for fixed captions; the logic never builds these keys itself.
SCENE_KEYS = [
    ("tutorial_1", "", "tutorial popup page 1 (mission 1)"),
    ("tutorial_2", "", "tutorial popup page 2"),
    ("tutorial_3", "", "tutorial popup page 3"),
    ("tutorial_4", "", "tutorial popup page 4"),
    ("tutorial_5", "", "tutorial popup page 5"),
    ("how_to_play", "", "settings page button that opens the tutorial"),
    ("briefing_records", "", "briefing page title: friends' records"),
    ("briefing_heroes", "", "briefing page title: hero choice"),
    ("briefing_bus", "", "briefing page title: power-strike charges"),
    ("briefing_wall", "", "briefing page title: spare walls"),
    ("briefing_top_gun", "", "briefing page title: top-weapon rental"),
    ("pause", "", "pause popup title"),
    ("resume", "", "pause popup button"),
    ("settings", "", "rewards and settings popup title"),
    ("music", "", "settings: music volume"),
    ("sound", "", "settings: effects volume"),
    ("records", "", "map button and popup title of friends' records"),
    ("achievements", "", "map button and popup title of achievements"),
    ("heroes", "", "map button of the hero page"),
    ("bus", "", "map button of the bus page"),
    ("wall", "", "map button of the wall page"),
    ("invite", "", "end popup invite button"),
    ("watch_video", "", "end popup video revive button"),
    ("claim", "", "achievement claim button"),
    ("equip", "", "weapon card equip button"),
    ("equipped", "", "weapon card equipped mark"),
    ("early_access", "", "early-access button caption"),
    ("in_use", "", "wall card mark of the wall in use"),
    ("outdated", "", "wall card mark of a wall below the one in use"),
    ("kills", "", "hero page kill counter caption"),
    ("damage", "", "hero page caption of the equipped weapon's damage"),
    ("crit", "", "hero page caption of the equipped weapon's critical-hit chance"),
    ("buy_wall", "", "end popup button to buy a spare wall"),
    ("free_rewards", "", "rewards and settings popup: free rewards page title"),
    ("reward_like_page", "", "free rewards item: like the game's page"),
    ("reward_follow_page", "", "free rewards item: follow the game's page"),
    ("reward_video_gold", "", "free rewards item: watch a video for gold"),
    ("reward_video_cash", "", "free rewards item: watch a video for cash"),
    ("end_kills", "", "end popup caption of the kill loot"),
    ("end_untouched", "", "end popup caption of the untouched bonus"),
    ("end_level_up", "", "end popup caption of the level-up gold"),
    ("end_total", "", "end popup caption of the totals"),
    ("end_score", "", "end popup caption of the mission score"),
    ("records_mission", "", "records popup tab: furthest mission"),
    ("records_chain", "", "records popup tab: longest chain"),
    ("records_damage", "", "records popup tab: highest damage"),
    ("records_survival", "", "records popup tab: survival record"),
    ("end_connect_hint", "", "end popup text while not connected to the social network"),
]

HEROES = ["bob", "hunter", "crashgirl"]
WEAPONS = ["rifle", "mossberg", "shotgun", "m16", "ak74", "bow", "advanced_bow", "crossbow",
           "advanced_crossbow", "autocrossbow", "knife_melee", "knife_range", "shuriken", "axe",
           "chainsaw", "katana"]
STRIKES = ["minigun", "flamethrower", "icethrower", "launcher", "medkit"]
MONSTERS = ["basic", "bully", "burned", "butcher", "coal_miner", "cook", "cop", "diver", "farmer",
            "fisherman", "forester", "gas_worker", "governer", "kamikaze", "lab_assistant", "marine",
            "pizza_boy", "prehistoric", "professor", "singer", "skeleton", "skier", "soldier",
            "spittle", "student", "woman"]

# Achievements in catalogue order; True marks the three-tier ones, whose title takes the tier
# ({0} = I, II or III) and whose description takes the goal ({0}).
ACHIEVEMENTS = [
    ("achievement_zombie_killer", True), ("achievement_bye_bye_redneck", False),
    ("achievement_your_visa_has_expired", False), ("achievement_youre_so_weird", False),
    ("achievement_sleep_well_sergant", False), ("achievement_im_not_a_criminal", False),
    ("achievement_i_love_science", False), ("achievement_survivor", True),
    ("achievement_millionaire", False), ("achievement_gun_lover", False),
    ("achievement_collectioner", False), ("achievement_gun_expert", False),
    ("achievement_hey_hunter", False), ("achievement_my_name_is_jade", False),
    ("achievement_builder", True), ("achievement_terminator", False),
    ("achievement_doctor", False), ("achievement_fireman", False), ("achievement_subzero", False),
    ("achievement_bomberman", False), ("achievement_kill_machine", False),
    ("achievement_bus_perfectionist", False), ("achievement_support_specialist", True),
    ("achievement_storm_trooper", True), ("achievement_archer", True),
    ("achievement_crusader", True), ("achievement_ninja", True), ("achievement_butcher", True),
    ("achievement_samurai", True), ("achievement_sapper", False), ("achievement_bulls_eye", True),
    ("achievement_arrow_destroyer", True), ("achievement_combo_master", True),
    ("achievement_on_the_edge", False), ("achievement_upgraded", False),
]


def all_keys():
    """Every key in the order the tables are written: (key, placeholders, where)."""
    keys = list(FIXED_KEYS) + list(HINT_KEYS)
    for hero in HEROES:
        keys.append((hero, "", "hero name: hero page, hero buttons, battle HUD, messages"))
        keys.append((hero + "_about", "", "hero page: the hero's story"))
    for weapon in WEAPONS:
        keys.append((weapon, "", "weapon name: weapon card, unlock announcement"))
    for strike in STRIKES:
        keys.append((strike, "", "power-strike name: unlock announcement, bus page"))
    for monster in MONSTERS:
        keys.append((monster, "", "monster name on the battle HUD"))
    for name, tiered in ACHIEVEMENTS:
        marks = "0" if tiered else ""
        keys.append((name + "_title", marks, "achievements popup row title" + (": {0} tier" if tiered else "")))
        keys.append((name + "_desc", marks, "achievements popup row text" + (": {0} goal" if tiered else "")))
    keys.extend(SCENE_KEYS)
    return keys
