/*
 * Tests for reading, validating, looking up and writing the game data document, and for the
 * built-in copy compiled into the engine. read_game_data turns JSON into a GameDataResource, fills
 * optional keys with defaults, and rejects missing keys, bad card effects and out-of-range numbers
 * with a RecordError naming the key and card. find_card and mode_for are the lookups, and they
 * must stay correct after cards are edited or the resource is copied. write_game_data emits every
 * key in a fixed order, and the built-in data must read back equal and rewrite byte for byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_data/game_data.hpp"

namespace velmora {
namespace {

using wire::Json;
using wire::OJson;

// Smallest valid document: required keys only, two cards.
Json minimal_document() {
  // Only the second card has a casual mode. Its two modes spell the description keys differently,
  // camelCase in one and snake_case in the other, so both aliases are exercised.
  return Json::parse(R"({
    "playerDefaults": {"startingMoney": 1500, "startingGems": 0, "startingEnergy": 100},
    "economy": {"upgradeCostMultiplier": 1.5, "rentEscalationMultiplier": 2},
    "lootTables": {"heistVaultPercentages": [0.1, 0.25]},
    "rules": {"maxPropertyLevel": 5, "landmarkLevel": 5, "goRewardAmount": 200,
              "wheelWinProbability": 0.5, "wheelWinAmount": 300, "wheelLoseAmount": 150,
              "chestEventProbability": 0.2, "giantLandmarkBaseInvestment": 5000,
              "romanticLandmarkPayoutRatio": 0.1},
    "cards": [
      {"id": "cups_1", "name": "Ace of Cups",
       "rankedMode": {"effects": [{"type": "Walk", "value": 1}]}},
      {"id": "cups_10", "name": "Ten of Cups",
       "rankedMode": {"descZh": "排位", "descEn": "ranked", "effects": [{"type": "Walk", "value": 4}]},
       "casualMode": {"desc_zh": "休闲", "desc_en": "casual", "effects": [{"type": "GrantMoney", "value": 50}]}}
    ]
  })");
}

// Returns the RecordError text of a read, or an empty string if the document was accepted.
std::string read_error(const Json& doc) {
  try {
    read_game_data(doc);
  } catch (const wire::RecordError& e) {
    return e.what();
  }
  return "";
}

TEST(GameDataRead, FillsDefaultsAndAcceptsDescriptionAliases) {
  GameDataResource data = read_game_data(minimal_document());
  // None of these keys is in the minimal document, so each value is a reader default.
  EXPECT_EQ(data.player_defaults.energy_buy_cost_gems, 50u);
  EXPECT_EQ(data.player_defaults.energy_buy_amount, 10u);
  EXPECT_EQ(data.player_defaults.redraw_hand_cost_gems, 10u);
  EXPECT_EQ(data.economy.tax_amount, 200u);
  EXPECT_EQ(data.economy.base_upgrade_cost, 1000u);
  EXPECT_EQ(data.economy.landmark_investment_increment, 5000u);
  EXPECT_DOUBLE_EQ(data.economy.casual_wealth_tax_rate, 0.05);
  EXPECT_EQ(data.loot_tables.heist_vault_percentages, (std::vector<double>{0.1, 0.25}));

  const CardConfig& ten = data.cards.at(1);
  EXPECT_EQ(ten.ranked_mode.desc_zh, "排位");
  EXPECT_EQ(ten.ranked_mode.desc_en, "ranked");
  // desc_zh and desc_en in snake_case land in the same fields as descZh and descEn.
  ASSERT_TRUE(ten.casual_mode.has_value());
  EXPECT_EQ(ten.casual_mode->desc_en, "casual");
  // Optional card fields absent from the document stay empty rather than defaulted.
  EXPECT_FALSE(data.cards.at(0).name_zh.has_value());
  EXPECT_FALSE(data.cards.at(0).max_level.has_value());
}

TEST(GameDataRead, GivenOptionalValuesOverrideDefaults) {
  Json doc = minimal_document();
  // Given values replace the defaults seen in the previous test.
  doc["playerDefaults"]["energyBuyCostGems"] = 7;
  doc["economy"]["casualWealthTaxRate"] = 0.2;
  doc["cards"][0]["maxLevel"] = 3;
  GameDataResource data = read_game_data(doc);
  EXPECT_EQ(data.player_defaults.energy_buy_cost_gems, 7u);
  EXPECT_DOUBLE_EQ(data.economy.casual_wealth_tax_rate, 0.2);
  EXPECT_EQ(data.cards.at(0).max_level, 3u);
}

TEST(GameDataRead, MissingRequiredKeyIsRejectedNamingIt) {
  struct Case {
    std::vector<std::string> path;  // object path; the last element is removed
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"rules", "goRewardAmount"}, "missing field `goRewardAmount`"},
      {{"rules", "romanticLandmarkPayoutRatio"}, "missing field `romanticLandmarkPayoutRatio`"},
      {{"playerDefaults", "startingMoney"}, "missing field `startingMoney`"},
      {{"economy", "rentEscalationMultiplier"}, "missing field `rentEscalationMultiplier`"},
      {{"lootTables", "heistVaultPercentages"}, "missing field `heistVaultPercentages`"},
      {{"rules"}, "missing field `rules`"},
      {{"cards"}, "missing field `cards`"},
  };
  for (const auto& c : cases) {
    Json doc = minimal_document();
    Json* parent = &doc;
    // Walks down to the object holding the last key, so a one-element path erases a whole
    // top-level section.
    for (size_t i = 0; i + 1 < c.path.size(); ++i) parent = &(*parent)[c.path[i]];
    parent->erase(c.path.back());
    // The message names only the missing key, not its path.
    EXPECT_EQ(read_error(doc), c.expected) << c.path.back();
  }
}

TEST(GameDataRead, CardErrorsNameTheCard) {
  Json doc = minimal_document();
  doc["cards"][1]["rankedMode"].erase("effects");
  // Errors inside a card are prefixed with its id in backticks.
  EXPECT_EQ(read_error(doc), "card `cups_10`: missing field `effects`");

  doc = minimal_document();
  doc["cards"][0].erase("id");
  // Without an id the card is named by its position, counting from zero.
  EXPECT_EQ(read_error(doc), "card #0: missing field `id`");

  doc = minimal_document();
  doc["cards"][0]["rankedMode"]["effects"][0] = Json{{"type", "Fly"}};
  EXPECT_NE(read_error(doc).find("card `cups_1`: unknown variant `Fly`"), std::string::npos);

  doc = minimal_document();
  doc["playerDefaults"]["startingMoney"] = -5;
  // A negative number for an unsigned field is rejected with the key named.
  EXPECT_NE(read_error(doc).find("startingMoney"), std::string::npos);
}

// Bad probabilities and empty random ranges are rejected wherever the effect sits.
TEST(GameDataRead, RejectsUndefinedChanceAndRandomRangesAtAnyDepth) {
  // Builds a Chance with empty branches, so only the probability can fail.
  const auto chance = [](double p) {
    return Json{{"type", "Chance"}, {"probability", p}, {"on_success", Json::array()}, {"on_failure", Json::array()}};
  };
  const Json bad_range = {{"type", "JumpRandom"}, {"min", 5}, {"max", 2}};
  struct Case {
    const char* label;
    Json effect;
    const char* reason;
  };
  // Probabilities are printed as doubles, so 2 and -1 appear as 2.0 and -1.0. The bad effect sits
  // in on_failure, on_true, on_false or effectOnTarget to show that validation descends into each.
  const std::vector<Case> cases = {
      {"top level above 1", chance(1.5), "Chance probability 1.5 is outside [0, 1]"},
      {"top level negative", chance(-0.1), "Chance probability -0.1 is outside [0, 1]"},
      {"in on_failure",
       Json{{"type", "Chance"}, {"probability", 0.5}, {"on_success", Json::array()},
            {"on_failure", Json::array({Json{{"type", "FlyToJail"}}, chance(2)})}},
       "Chance probability 2.0 is outside [0, 1]"},
      {"in on_true",
       Json{{"type", "Condition"}, {"condition", "is_jailed"}, {"on_true", Json::array({chance(1.01)})},
            {"on_false", Json::array()}},
       "Chance probability 1.01 is outside [0, 1]"},
      {"in effectOnTarget",
       Json{{"type", "TargetSelect"}, {"targetType", "player"}, {"effectOnTarget", chance(-1)}},
       "Chance probability -1.0 is outside [0, 1]"},
      {"walk range", Json{{"type", "WalkRandom"}, {"min", 3}, {"max", 1}}, "WalkRandom range is empty: min 3 > max 1"},
      {"jump range in on_false",
       Json{{"type", "Condition"}, {"condition", "x"}, {"on_true", Json::array()},
            {"on_false", Json::array({bad_range})}},
       "JumpRandom range is empty: min 5 > max 2"},
  };
  for (const auto& c : cases) {
    Json doc = minimal_document();
    // Each bad effect is appended to cups_10's casual effects, hence the fixed card prefix.
    doc["cards"][1]["casualMode"]["effects"].push_back(c.effect);
    EXPECT_EQ(read_error(doc), std::string("card `cups_10`: ") + c.reason) << c.label;
  }
}

TEST(GameDataRead, AcceptsBoundaryProbabilitiesAndSinglePointRanges) {
  Json doc = minimal_document();
  auto& effects = doc["cards"][0]["rankedMode"]["effects"];
  // Both ends of [0, 1] and a range with min equal to max are valid. Together with the original
  // Walk the list holds four effects.
  effects.push_back(Json{{"type", "Chance"}, {"probability", 0}, {"on_success", Json::array()},
                         {"on_failure", Json::array()}});
  effects.push_back(Json{{"type", "Chance"}, {"probability", 1}, {"on_success", Json::array()},
                         {"on_failure", Json::array()}});
  effects.push_back(Json{{"type", "WalkRandom"}, {"min", 2}, {"max", 2}});
  EXPECT_EQ(read_game_data(doc).cards.at(0).ranked_mode.effects.size(), 4u);
}

TEST(GameDataLookup, FindsExactIdsAndPicksModeEntry) {
  GameDataResource data = read_game_data(minimal_document());
  // Lookup is by exact id, so neither the prefix cups nor the longer cups_100 matches.
  ASSERT_NE(data.find_card("cups_1"), nullptr);
  EXPECT_EQ(data.find_card("cups_1")->name, "Ace of Cups");
  EXPECT_EQ(data.find_card("cups_10")->name, "Ten of Cups");
  EXPECT_EQ(data.find_card("cups"), nullptr);
  EXPECT_EQ(data.find_card("cups_100"), nullptr);

  // No casual entry: casual play uses the ranked effects.
  const CardConfig& ace = *data.find_card("cups_1");
  // Address comparison shows mode_for returns a reference into the card, not a copy. Casual play
  // falls back to the ranked entry when a card has no casual entry.
  EXPECT_EQ(&data.mode_for(ace, false), &ace.ranked_mode);
  const CardConfig& ten = *data.find_card("cups_10");
  EXPECT_EQ(&data.mode_for(ten, false), &*ten.casual_mode);
  // Ranked play takes the ranked entry even when a casual one exists.
  EXPECT_EQ(&data.mode_for(ten, true), &ten.ranked_mode);
}

TEST(GameDataLookup, StaysCorrectAfterCardsAreEdited) {
  GameDataResource data = read_game_data(minimal_document());
  CardConfig extra;
  extra.id = "wands_1";
  data.cards.insert(data.cards.begin(), extra);  // shifts every indexed position
  // No reindex has run, yet find_card must still return the right cards after the shift.
  ASSERT_NE(data.find_card("wands_1"), nullptr);
  EXPECT_EQ(data.find_card("cups_10")->id, "cups_10");
  // After index_cards the lookups still hold, and an unknown id gives null.
  data.index_cards();
  EXPECT_EQ(data.find_card("cups_1")->id, "cups_1");
  EXPECT_EQ(data.find_card("missing"), nullptr);

  GameDataResource copy = data;  // the copy's index points into its own cards
  // cups_1 sits at position 1 after the insert, and the pointer must be into the copy's vector,
  // not into data's.
  EXPECT_EQ(copy.find_card("cups_1"), &copy.cards[1]);
}

// Every variant survives read → write unchanged, with "type" first and the
// fields in their declared order.
TEST(CardActionWire, EveryVariantRoundTripsInDeclaredKeyOrder) {
  const std::vector<std::string> texts = {
      R"({"type":"Walk","value":-3})",
      R"({"type":"WalkRandom","min":1,"max":6})",
      R"({"type":"Jump","value":8})",
      R"({"type":"JumpRandom","min":2,"max":4})",
      R"({"type":"Backwards","value":5})",
      R"({"type":"GrantMoney","value":-500})",
      R"({"type":"CollectAllRents"})",
      R"({"type":"UpgradeAllOwned"})",
      R"({"type":"ApplyModifier","target":"double_rent"})",
      R"({"type":"Teleport","target":"space_7"})",
      R"({"type":"Teleport","target":null})",
      R"({"type":"TeleportToUnowned"})",
      R"({"type":"FlyToJail"})",
      R"({"type":"FlyToStart"})",
      R"({"type":"Chance","probability":0.3,"on_success":[{"type":"GrantMoney","value":2000}],"on_failure":[]})",
      R"({"type":"Condition","condition":"has_shield","on_true":[],"on_false":[{"type":"FlyToJail"}]})",
      R"({"type":"SwapPosition"})",
      R"({"type":"TargetSelect","targetType":"player","effectOnTarget":{"type":"JailTarget","target":"RandomOpponent"}})",
      R"({"type":"TriggerEvent","event_type":"heist"})",
      R"({"type":"StealMoney","percentage":0.25,"target":"RichestOpponent"})",
      R"({"type":"SwapWealth","target":"RandomOpponent"})",
      R"({"type":"JailTarget","target":"Self"})",
      R"({"type":"GrantShield","target":"Self"})",
      R"({"type":"DropTrap"})",
  };
  // seen records which enum values the texts covered. The final loop fails for any variant left
  // out, so a new CardActionType needs a text here.
  std::vector<bool> seen(kCardActionTypeCount, false);
  for (const auto& text : texts) {
    CardAction action = read_card_action(Json::parse(text));
    seen[static_cast<size_t>(action.type)] = true;
    // Comparing dumped text checks key order, number spelling and explicit nulls in one step.
    // Teleport appears with both a string and a null target.
    EXPECT_EQ(write_card_action(action).dump(), text);
  }
  for (int i = 0; i < kCardActionTypeCount; ++i) EXPECT_TRUE(seen[i]) << "variant " << i << " not covered";
}

TEST(CardActionWire, RejectsMalformedEffects) {
  // Missing or mistyped fields throw. A numeric string is not converted, and a bare array is not
  // an effect.
  const std::vector<std::string> bad = {
      R"({"value":1})",                                                    // no type
      R"({"type":"Walk"})",                                                // no value
      R"({"type":"Walk","value":"3"})",                                    // wrong type
      R"({"type":"Chance","probability":0.5,"on_success":[]})",            // no on_failure
      R"({"type":"TargetSelect","targetType":"player"})",                  // no effectOnTarget
      R"({"type":"StealMoney","target":"Self"})",                          // no percentage
      R"(["Walk"])",
  };
  for (const auto& text : bad) {
    EXPECT_THROW(read_card_action(Json::parse(text)), wire::RecordError) << text;
  }
  // read_card_actions expects an array, so a single effect object is rejected.
  EXPECT_THROW(read_card_actions(Json::parse(R"({"type":"Walk"})"), "effects"), wire::RecordError);
}

TEST(GameDataWrite, WritesEveryKeyInOrderAndReadsBackEqual) {
  const GameDataResource& builtin = builtin_game_data();
  OJson written = write_game_data(builtin);

  std::vector<std::string> top;
  for (const auto& item : written.items()) top.push_back(item.key());
  // Written sections put cards before rules, unlike the built-in text. Every defaulted key is
  // present, giving six, six and nine entries.
  EXPECT_EQ(top, (std::vector<std::string>{"playerDefaults", "economy", "lootTables", "cards", "rules"}));
  EXPECT_EQ(written["playerDefaults"].size(), 6u);
  EXPECT_EQ(written["economy"].size(), 6u);
  EXPECT_EQ(written["rules"].size(), 9u);
  EXPECT_EQ(written["playerDefaults"]["redrawHandCostGems"], 10);
  // Index 1 is cups_1 in the built-in order. It has no casual mode or max level, and both are
  // written as null rather than left out.
  const OJson& ace = written["cards"][1];
  std::vector<std::string> card_keys;
  for (const auto& item : ace.items()) card_keys.push_back(item.key());
  EXPECT_EQ(card_keys, (std::vector<std::string>{"id", "name", "name_zh", "name_en", "rankedMode", "maxLevel",
                                                 "casualMode"}));
  EXPECT_TRUE(ace["casualMode"].is_null());
  EXPECT_TRUE(ace["maxLevel"].is_null());

  // Reading the written text gives an equal resource with a working card index, and writing it
  // again is byte-identical.
  GameDataResource reread = read_game_data(Json::parse(written.dump()));
  EXPECT_EQ(reread, builtin);
  ASSERT_NE(reread.find_card("world"), nullptr);
  EXPECT_EQ(write_game_data(reread).dump(), written.dump());
}

TEST(GameDataWrite, RefusesMoneyBeyondScriptPrecision) {
  GameDataResource data = read_game_data(minimal_document());
  // A starting money one above kMaxSafeInteger makes the whole write throw.
  data.player_defaults.starting_money = wire::kMaxSafeInteger + 1;
  EXPECT_THROW(write_game_data(data), wire::RecordError);
}

// --- the built-in document -------------------------------------------------

TEST(BuiltinGameData, CarriesTheRuleValuesIncludingDefaults) {
  // The built-in text omits energyBuyCostGems and casualWealthTaxRate, so 50 and 0.05 here come
  // from the reader's defaults.
  const GameDataResource& d = builtin_game_data();
  EXPECT_EQ(d.player_defaults.starting_money, 1500u);
  EXPECT_EQ(d.player_defaults.starting_gems, 0u);
  EXPECT_EQ(d.player_defaults.starting_energy, 100u);
  EXPECT_EQ(d.player_defaults.energy_buy_cost_gems, 50u);
  EXPECT_EQ(d.player_defaults.energy_buy_amount, 10u);
  EXPECT_EQ(d.player_defaults.redraw_hand_cost_gems, 10u);
  EXPECT_DOUBLE_EQ(d.economy.upgrade_cost_multiplier, 1.5);
  EXPECT_DOUBLE_EQ(d.economy.rent_escalation_multiplier, 2.0);
  EXPECT_EQ(d.economy.tax_amount, 200u);
  EXPECT_EQ(d.economy.base_upgrade_cost, 1000u);
  EXPECT_EQ(d.economy.landmark_investment_increment, 5000u);
  EXPECT_DOUBLE_EQ(d.economy.casual_wealth_tax_rate, 0.05);
  // The built-in loot table list is present but empty.
  EXPECT_TRUE(d.loot_tables.heist_vault_percentages.empty());
  EXPECT_EQ(d.rules.max_property_level, 5u);
  EXPECT_EQ(d.rules.landmark_level, 5u);
  EXPECT_EQ(d.rules.go_reward_amount, 200u);
  EXPECT_DOUBLE_EQ(d.rules.wheel_win_probability, 0.5);
  EXPECT_EQ(d.rules.wheel_win_amount, 300u);
  EXPECT_EQ(d.rules.wheel_lose_amount, 150u);
  EXPECT_DOUBLE_EQ(d.rules.chest_event_probability, 0.2);
  EXPECT_EQ(d.rules.giant_landmark_base_investment, 5000u);
  EXPECT_DOUBLE_EQ(d.rules.romantic_landmark_payout_ratio, 0.1);
}

TEST(BuiltinGameData, DocumentLeavesDefaultedKeysOutAndKeepsSectionOrder) {
  std::string_view text = builtin_game_data_text();
  // OJson keeps key order, so the section order of the source text can be checked. There, rules
  // precede cards.
  OJson doc = OJson::parse(text.begin(), text.end());
  std::vector<std::string> top;
  for (const auto& item : doc.items()) top.push_back(item.key());
  EXPECT_EQ(top, (std::vector<std::string>{"playerDefaults", "economy", "lootTables", "rules", "cards"}));
  EXPECT_FALSE(doc["playerDefaults"].contains("energyBuyCostGems"));
  EXPECT_FALSE(doc["economy"].contains("casualWealthTaxRate"));
  // The first four characters fix the text's layout: an opening brace, a newline and two spaces.
  EXPECT_EQ(text.substr(0, 4), "{\n  ");  // two-space indentation
}

TEST(BuiltinGameData, HoldsTheSeventyEightCardsInOrderWithTextsInEveryMode) {
  // Ids are in plain string order, so cups_10 to cups_14 come before cups_2.
  const std::vector<std::string> ids = {
      "chariot", "cups_1", "cups_10", "cups_11", "cups_12", "cups_13", "cups_14", "cups_2", "cups_3", "cups_4",
      "cups_5", "cups_6", "cups_7", "cups_8", "cups_9", "death", "devil", "emperor", "empress", "fool", "hanged",
      "hermit", "hierophant", "judgement", "justice", "lovers", "magician", "moon", "pentacles_1", "pentacles_10",
      "pentacles_11", "pentacles_12", "pentacles_13", "pentacles_14", "pentacles_2", "pentacles_3", "pentacles_4",
      "pentacles_5", "pentacles_6", "pentacles_7", "pentacles_8", "pentacles_9", "priestess", "star", "strength",
      "sun", "swords_1", "swords_10", "swords_11", "swords_12", "swords_13", "swords_14", "swords_2", "swords_3",
      "swords_4", "swords_5", "swords_6", "swords_7", "swords_8", "swords_9", "temperance", "tower", "wands_1",
      "wands_10", "wands_11", "wands_12", "wands_13", "wands_14", "wands_2", "wands_3", "wands_4", "wands_5",
      "wands_6", "wands_7", "wands_8", "wands_9", "wheel", "world"};
  const GameDataResource& d = builtin_game_data();
  ASSERT_EQ(d.cards.size(), 78u);
  size_t casual = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    const CardConfig& c = d.cards[i];
    EXPECT_EQ(c.id, ids[i]);
    // find_card must return the element in the vector itself.
    EXPECT_EQ(d.find_card(ids[i]), &c);
    // name_en repeats name on every card, and no built-in card sets max_level.
    EXPECT_EQ(c.name_en, c.name) << c.id;
    EXPECT_TRUE(c.name_zh && !c.name_zh->empty()) << c.id;
    EXPECT_FALSE(c.max_level.has_value()) << c.id;
    std::vector<const CardModeConfig*> modes = {&c.ranked_mode};
    if (c.casual_mode) {
      modes.push_back(&*c.casual_mode);
      ++casual;
      // Each casual entry carries its own English description, distinct from the ranked one.
      EXPECT_NE(c.casual_mode->desc_en, c.ranked_mode.desc_en) << c.id;
    }
    // Every mode present needs effects and both non-empty descriptions.
    for (const CardModeConfig* m : modes) {
      EXPECT_FALSE(m->effects.empty()) << c.id;
      EXPECT_TRUE(m->desc_zh && !m->desc_zh->empty()) << c.id;
      EXPECT_TRUE(m->desc_en && !m->desc_en->empty()) << c.id;
    }
  }
  // Of the 78 cards, exactly 40 have a casual entry.
  EXPECT_EQ(casual, 40u);
}

TEST(BuiltinGameData, SampleCardsCarryTheirEffectsAndTexts) {
  const GameDataResource& d = builtin_game_data();
  const CardConfig& cups_1 = *d.find_card("cups_1");
  EXPECT_EQ(cups_1.ranked_mode.desc_en, "Walk 1 steps and gain 100 coins.");
  EXPECT_FALSE(cups_1.casual_mode.has_value());
  EXPECT_EQ(d.find_card("chariot")->ranked_mode.desc_en,
            "Jump exactly 8 steps and double the rent of the landed space.");
  EXPECT_EQ(d.find_card("devil")->ranked_mode.desc_en,
            "30% chance to gain 2000 coins, 70% chance to go to Jail and skip a turn.");
  EXPECT_EQ(d.find_card("emperor")->casual_mode->desc_en,
            "Collect a 15% venture dividend from all your co-invested projects and gain 300 coins!");
  EXPECT_EQ(d.find_card("tower")->casual_mode->desc_en,
            "Gain 300 coins and trigger a 2x Valuation Surge on your next project investment!");
  EXPECT_EQ(d.find_card("wheel")->casual_mode->desc_en,
            "50% chance to gain 1000 coins and boost all co-invested projects by +20%; 50% chance to lose 500 "
            "coins and go to Jail.");

  // "same" cards repeat the ranked effects; others carry their own.
  const CardConfig& chariot = *d.find_card("chariot");
  // chariot's casual effects equal its ranked ones, while devil's casual Chance has one failure
  // effect against two in ranked mode.
  EXPECT_EQ(chariot.casual_mode->effects, chariot.ranked_mode.effects);
  const CardConfig& devil = *d.find_card("devil");
  ASSERT_EQ(devil.ranked_mode.effects.size(), 1u);
  const CardAction& ranked_chance = devil.ranked_mode.effects[0];
  EXPECT_EQ(ranked_chance.type, CardActionType::Chance);
  EXPECT_DOUBLE_EQ(ranked_chance.probability, 0.3);
  ASSERT_EQ(ranked_chance.on_failure.size(), 2u);
  // The second failure effect of devil's ranked Chance targets skip_turn.
  EXPECT_EQ(ranked_chance.on_failure[1].target, "skip_turn");
  EXPECT_EQ(devil.casual_mode->effects[0].on_failure.size(), 1u);
  const CardAction& hierophant = d.find_card("hierophant")->ranked_mode.effects[0];
  // hierophant's first ranked effect has an empty on_failure list.
  EXPECT_TRUE(hierophant.on_failure.empty());
  // priestess' second ranked effect carries a negative value.
  EXPECT_EQ(d.find_card("priestess")->ranked_mode.effects[1].value, -100);
}

#ifdef VELMORA_GAME_DATA_JSON_PATH
TEST(BuiltinGameData, CompiledTextEqualsTheSourceFile) {
  // Binary mode keeps line endings as stored, so the compiled text must match byte for byte. The
  // test exists only when the build defines the path.
  std::ifstream in(VELMORA_GAME_DATA_JSON_PATH, std::ios::binary);
  ASSERT_TRUE(in) << VELMORA_GAME_DATA_JSON_PATH;
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_EQ(builtin_game_data_text(), file.str());
}
#endif

}  // namespace
}  // namespace velmora
