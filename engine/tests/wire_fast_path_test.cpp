// The text path of the boundary (tape readers, streaming writer, text entry
// points) against the nlohmann::json path it replaces on the hot calls: the
// same text out, the same records in, the same failure reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "facade/engine.hpp"
#include "fixtures/boards.hpp"
#include "wire/records_json.hpp"
#include "wire/records_text.hpp"

namespace velmora {
namespace {

using wire::Json;

// ---- writer: the same text as write_*(...).dump() ----

template <class R, class Tree, class Text>
void expect_same_text(const std::vector<R>& records, Tree tree, Text text) {
  for (size_t i = 0; i < records.size(); ++i) {
    std::string old_text, old_error, new_text, new_error;
    try {
      old_text = tree(records[i]).dump();
    } catch (const wire::RecordError& e) {
      old_error = e.what();
    }
    try {
      // A fresh writer for each record means a record that throws partway leaves nothing behind:
      // its partial text dies with `w`, `new_text` stays empty, and the next record starts from an
      // empty buffer.
      wire::JsonWriter w(8);  // tiny start: the writer must grow correctly
      text(w, records[i]);
      new_text = w.take();
    } catch (const wire::RecordError& e) {
      new_error = e.what();
    }
    // Both checks run for every record. If only one path throws, the texts differ (one is empty)
    // and so do the reasons, so the record fails on both lines.
    EXPECT_EQ(new_text, old_text) << "record " << i;
    EXPECT_EQ(new_error, old_error) << "record " << i;
  }
}

// The wire functions are overloaded (one form returns a tree, one takes a writer), and an overload
// set cannot be passed as a template argument. A generic lambda postpones the choice of overload
// to the call, where the argument types are known.
#define TREE(fn) [](const auto& r) { return wire::fn(r); }
#define TEXT(fn) [](wire::JsonWriter& w, const auto& r) { wire::fn(w, r); }

// Builds a Walk action with a signed step count, so both positive and negative values reach the
// writers.
CardAction walk(int64_t steps) {
  CardAction a;
  a.type = CardActionType::Walk;
  a.value = steps;
  return a;
}

// Fills every field of an event config with values that stress escaping: an embedded quote,
// newline, tab, the control bytes 0x01, 0x1f and 0x7f, and two-, three- and four-byte UTF-8. It
// also sets a negative reward.
SpaceEventConfig event_config() {
  SpaceEventConfig c;
  c.title = "Flood \"warning\"";
  c.description = "Line one\nline two\ttabbed \x01 \x1f \x7f é 漢 😀";
  c.reward_money = -250;
  c.effects = std::vector<CardAction>{walk(2), walk(-1)};
  c.theme_id = "storm";
  c.pool_bonus = 5;
  c.rival_player_id = "p2";
  return c;
}

// A property with every optional set, so each optional member is written. `investor_shares` is a
// std::map, which iterates keys in sorted order ("p1", "p2", "we\"ird") whatever order they are
// listed in. The quoted key tests escaping of object keys, not just values.
Space full_space() {
  Space s = fixtures::property("s1", {"s2", "s3"}, 300, 30);
  s.color = PropertyColor::LowerManhattan;
  s.owner_id = "p1";
  s.level = 2;
  s.is_giant_landmark = true;
  s.investment_pool = 1200;
  s.investor_shares = std::map<std::string, uint64_t>{{"p2", 3}, {"p1", 5}, {"we\"ird", 1}};
  s.is_romantic_landmark = false;
  s.system_yield = -40;
  s.space_event = SpaceEvent{event_config(), event_config()};
  return s;
}

// Yields two records for each type from 0 through SpaceEventDialog: a fully populated one, then
// the same action with its optionals cleared. Index 2t is type t full and 2t+1 is type t stripped.
// So index 0 is the first type full, and index 4 is the third type full.
std::vector<PendingAction> every_pending_action() {
  std::vector<PendingAction> out;
  for (int t = 0; t <= static_cast<int>(PendingActionType::SpaceEventDialog); ++t) {
    PendingAction a;
    a.type = static_cast<PendingActionType>(t);
    a.space_id = "fork";
    a.amount = 3;
    a.multiplier = 2;
    a.available_paths = {{"a1", "a2"}, {"b1"}};
    a.continuation_actions = {walk(1)};
    a.space = full_space();
    a.player_id = "p1";
    a.invest_amount = 100;
    a.redeem_amount = 50;
    a.player_shares = 2;
    a.total_shares = 9;
    a.co_investor_count = 1;
    a.target_type = "player";
    a.card_id = "swords_7";
    a.effect_on_target = walk(4);
    a.event_type = "lottery";
    a.event = event_config();
    out.push_back(a);
    a.card_id.reset();  // unset optional fields of every kind
    a.effect_on_target.reset();
    a.space.reset();
    a.event.reset();
    a.continuation_actions.clear();
    // Apart from the cleared fields, the second record is identical to the first, so any mismatch
    // on it comes from how unset optionals are written.
    out.push_back(a);
  }
  return out;
}

// A player near the limits. `money` is exactly `kMaxSafeInteger`, which must still be written,
// while the `unsafe` player below goes one past it.
Player full_player() {
  Player p = fixtures::player("p1", "s1");
  p.is_ghost = false;
  p.is_bankrupt = true;
  p.fatigue_level = 3;
  p.money = wire::kMaxSafeInteger;
  p.realm_buildings = {1, 2};
  p.piggy_bank = PiggyBank{10, 500, 1};
  p.season_pass = SeasonPass{120, true, {1, 2}, {}};
  p.previous_position = "start";
  p.tree_nodes = {7};
  p.in_jail = true;
  p.jail_turns = 2;
  p.relics = {"lamp", "\"quoted\""};
  // Number formatting cases: signed zero, a half, large and tiny exponents, a value with a long
  // fraction, a sum that is inexact in binary, the smallest subnormal, the largest finite double,
  // and the non-finite NaN and infinity. Both writers must emit each one identically.
  for (double v : {0.0, -0.0, 0.5, 2.0, 1e21, 1e-7, 123456789.125, 0.1 + 0.2, 5e-324, 1.7976931348623157e308,
                   std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    p.modifiers.push_back(Modifier{"rent_boost", 2, v, std::nullopt});
  }
  // Only the last modifier gets a source player, so the list holds both the set and the unset form
  // of that optional.
  p.modifiers.back().source_player_id = "p2";
  p.abyss_keys = 1;
  p.hand = {fixtures::card("inst_fool_1", "fool"), fixtures::card("inst_cups_2_2", "cups_2")};
  // Index 0 is the first pending type, fully populated, so the nested pending-action path is
  // written with every field present.
  p.pending_action = every_pending_action()[0];
  p.unsettled_space_id = "s1";
  return p;
}

// One fully populated event, copied once for each type from 0 through EngineError, so each type's
// choice of which fields to write is compared.
std::vector<GameEvent> every_event() {
  GameEvent e;
  e.player_id = "p1";
  e.amount = -75;
  e.node_id = "s4";
  e.space = full_space();
  e.modifiers = {Modifier{"frozen", 1, 1.5, "p2"}};
  e.space_id = "s4";
  e.new_level = 3;
  e.cards = {"wands_3", "cups_2"};
  e.message = "bad \\ news";
  // The count constructor copies `e` into every slot; only `type` is changed afterwards.
  std::vector<GameEvent> out(static_cast<size_t>(GameEventType::EngineError) + 1, e);
  for (size_t t = 0; t < out.size(); ++t) out[t].type = static_cast<GameEventType>(t);
  return out;
}

// Every command type carries every command field, so each type's selection of fields is compared.
// The extra toll command afterwards leaves `space_id` unset.
std::vector<GameCommand> every_command() {
  std::vector<GameCommand> out;
  for (int t = 0; t < kCommandCount; ++t) {
    GameCommand c;
    c.type = static_cast<CommandType>(t);
    c.card_id = "wands_3";
    c.step_delta = -2;
    c.space_id = "s1";
    c.drop_cost = 10;
    c.payout = 30;
    c.next_node_id = "s2";
    c.amount = 99;
    c.target_id = "p2";
    c.event_type = "lottery";
    c.outcome = -1;
    c.action = InvestmentAction::HostileTakeover;
    out.push_back(c);
  }
  GameCommand toll;
  toll.type = CommandType::ResolvePayToll;
  toll.amount = 5;
  out.push_back(toll);  // no space id: null
  return out;
}

TEST(WireFastPath, WriterMatchesTreeDumpForEveryRecordKind) {
  Player unsafe = fixtures::player("p9");
  // Reading the existing comment with this one: whichever of the two outcomes each path takes,
  // `expect_same_text` compares both text and reason.
  unsafe.money = wire::kMaxSafeInteger + 1;  // both refuse with the same reason
  expect_same_text(std::vector<Player>{fixtures::player("p1"), full_player(), unsafe}, TREE(write_player),
                   TEXT(write_player));

  // A start space with only its links set covers the sparse case.
  Space bare = fixtures::space("start", PropertyType::Start, {"s1"});
  Space huge_pool = full_space();
  // 2^60 is a large unsigned pool. Whether the writers emit it or refuse it, both must do the
  // same.
  huge_pool.investment_pool = uint64_t{1} << 60;
  expect_same_text(std::vector<Space>{bare, full_space(), huge_pool}, TREE(write_space), TEXT(write_space));

  expect_same_text(every_pending_action(), TREE(write_pending_action), TEXT(write_pending_action));
  expect_same_text(every_event(), TREE(write_event), TEXT(write_event));
  expect_same_text(every_command(), TREE(write_command), TEXT(write_command));

  // A default `CommandResult` covers the all-empty case. `full` nests players, spaces, a pending
  // action and events all at once.
  CommandResult full;
  full.players = {full_player(), fixtures::player("p2")};
  full.path = {"s1", "s2"};
  full.mutated_spaces = std::vector<Space>{full_space()};
  // Index 4 is the third pending type, fully populated (see `every_pending_action`).
  full.pending_action = every_pending_action()[4];
  full.events = every_event();
  expect_same_text(std::vector<CommandResult>{CommandResult{}, full}, TREE(write_result), TEXT(write_result));
}

// ---- readers: the same records and the same reasons ----

// A record's identity for comparison: its text through the tree writer.
std::string written(const std::vector<Player>& v) {
  // Records are compared through the tree writer's text, so reader agreement relies on that
  // writer, which the test above checks against the fast one.
  std::string s;
  for (const auto& p : v) s += wire::write_player(p).dump();
  return s;
}
std::string written(const std::vector<Space>& v) {
  std::string s;
  for (const auto& x : v) s += wire::write_space(x).dump();
  return s;
}
std::string written(const GameCommand& c) { return wire::write_command(c).dump(); }
std::string written(const PendingAction& a) { return wire::write_pending_action(a).dump(); }
// Bot players are compared through a hand-built key of selected fields joined by '|'. A missing
// previous position shows as "-", and the booleans appear as "0" or "1" through std::to_string.
// Fields outside this key are not compared.
std::string written(const std::vector<BotPlayer>& v) {
  std::string s;
  for (const auto& b : v) {
    s += b.id + "|" + std::to_string(b.money) + "|" + std::to_string(b.energy) + "|" + b.position + "|" +
         b.previous_position.value_or("-") + "|" + std::to_string(b.is_bankrupt) + std::to_string(b.in_jail);
    for (const auto& c : b.hand) s += "|" + c.id + ":" + c.card_id + ":" + std::to_string(c.max_steps);
    s += ";";
  }
  return s;
}

// Reads `text` both ways; returns "ok:<records>" or "error:<reason>" for each.
template <class ReadTree, class ReadTape>
std::pair<std::string, std::string> both_ways(const std::string& text, ReadTree tree, ReadTape tape) {
  // Only RecordError is caught. Json::parse throws its own exception type on malformed text, and
  // that would escape here, so texts given to this helper must be well-formed JSON. Malformed text
  // is checked separately below.
  std::string old_out, new_out;
  try {
    old_out = "ok:" + written(tree(Json::parse(text)));
  } catch (const wire::RecordError& e) {
    old_out = std::string("error:") + e.what();
  }
  try {
    wire::JsonTape t;
    wire::parse_text(t, text);
    // The tape reader gets a view over the parsed tape, not a tree; the same overloaded reader
    // name handles both argument types.
    new_out = "ok:" + written(tape(wire::TapeView(t)));
  } catch (const wire::RecordError& e) {
    new_out = std::string("error:") + e.what();
  }
  return {old_out, new_out};
}

template <class ReadTree, class ReadTape>
void expect_same_reads(const std::vector<std::string>& texts, ReadTree tree, ReadTape tape) {
  // Each failure message prints the input text, so a mismatch points straight to the case that
  // caused it.
  for (const auto& text : texts) {
    auto [old_out, new_out] = both_ways(text, tree, tape);
    EXPECT_EQ(new_out, old_out) << text;
  }
}

// Same reason as TREE/TEXT: the reader names are overloaded for a tree and a tape view, so the
// lambda defers the choice.
#define READ(fn) [](const auto& j) { return wire::fn(j); }

// A player record in JSON text with `extra` members spliced in (later keys override).
std::string player_text(const std::string& extra = "", bool with_money = true) {
  // The base members come first and `extra` is appended after them, so an `extra` key that repeats
  // a base key comes later in the object. The whole record is wrapped in a one-element array, the
  // shape passed to read_players.
  std::string s = R"({"id":"p1","name":"Ann","gems":0,"energy":100,"maxEnergy":100,"stars":0,"shields":0,)"
                  R"("netWorth":1500,"currentRealmId":0,"realmBuildings":[],"position":"start")";
  if (with_money) s += R"(,"money":1500)";
  if (!extra.empty()) s += "," + extra;
  return "[" + s + "}]";
}

// Many members (past the small-object path of the repeated-key check), then `tail`.
std::string many_members(const std::string& tail) {
  // Emits "x0":0, through "x39":39, each followed by a comma, so `tail` lands directly after the
  // 40th member. A repeated key in `tail` then has to be found among more than 40 keys.
  std::string s;
  for (int i = 0; i < 40; ++i) s += "\"x" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  return s + tail;
}

TEST(WireFastPath, PlayerReadsAgreeIncludingReasons) {
  // A valid chooseDirection pending action, used as a player member to test nested reading.
  const std::string pending_choose =
      R"("pendingAction":{"type":"chooseDirection","spaceId":"f","amount":2,"multiplier":1,"isBackwards":false,)"
      R"("availablePaths":[["a"],["b","c"]],"continuationActions":[{"type":"Walk","value":2}]})";
  // The last three texts are not wrapped by `player_text`. They give a bare object, an array
  // holding a number, and an empty array, so the reasons for top-level shape and empty input are
  // compared too.
  expect_same_reads(
      {
          player_text(),
          player_text("", false),                             // missing field `money`
          player_text(R"("money":null)"),                     // null counts as missing
          player_text(R"("money":1.5)"),                      // not integral
          player_text(R"("money":3.0)"),                      // integral float is fine
          player_text(R"("money":-1)"),                       // negative
          player_text(R"("money":"10")"),                     // wrong type
          player_text(R"("money":18446744073709551616)"),     // beyond u64: a float
          player_text(R"("gems":4294967296)"),                // beyond u32
          player_text(R"("gems":-9223372036854775809)"),      // beyond i64: a float
          player_text(R"("fatigueLevel":true)"),
          player_text(R"("max_energy":7,"net_worth":9,"current_realm_id":2,"realm_buildings":[3])"),
          player_text(R"("maxEnergy":5,"max_energy":7)"),     // camel case wins over the alias
          player_text(R"("money":1,"money":2)"),              // a repeated key keeps its last value
          player_text(many_members(R"("money":1,"gems":3,"money":2)")),
          player_text(many_members(R"("gems":3)")),
          player_text(R"("piggy_bank":{"current_gems":1,"max_gems":5,"level":1},)"
                      R"("season_pass":{"xp":1,"is_premium":true,"claimed_free":[1],"claimed_premium":[]})"),
          player_text(R"("seasonPass":{"xp":1,"isPremium":true,"claimedFree":[]})"),
          player_text(R"("in_jail":true,"jail_turns":2,"previous_position":"s1","tree_nodes":[1,2],"relics":["x"])"),
          player_text(R"("modifiers":[{"type":"frozen","duration_turns":1,"value":0.5,"source_player_id":"p2"}])"),
          player_text(R"("modifiers":{"type":"frozen"})"),
          player_text(R"("modifiers":[{"type":"frozen","durationTurns":1,"value":"big"}])"),
          player_text(R"("hand":[{"id":"i1","card_id":"fool"},{"id":"i2","cardId":"cups_2"}])"),
          player_text(R"("hand":[{"id":"i1"}])"),
          player_text(R"("hand":[5])"),
          player_text(R"("name":"A \"quoted\" \\ name \u00e9 \ud83d\ude00 \n")"),
          player_text(pending_choose),
          player_text(R"("pendingAction":{"type":"selectTarget","targetType":"player","cardId":"c",)"
                      R"("effectOnTarget":{"type":"Walk","value":1},"multiplier":1})"),
          player_text(R"("pendingAction":{"type":"teleport"})"),
          player_text(R"("pending_action":{"type":"playEvent","event_type":"x","card_id":"c"})"),
          player_text(R"("unsettled_space_id":"s1","abyss_keys":1,"is_ghost":true,"is_bankrupt":false)"),
          R"({"id":"p1"})",
          R"([5])",
          R"([])",
      },
      READ(read_players), READ(read_players));
}

// Commands arrive as a bare string or as a single-key object. These cases mix unknown names,
// several keys, an empty object, non-objects, repeated keys, snake_case and camelCase aliases, and
// values of the wrong type or non-integral. -2147483649 is one below the 32-bit signed minimum.
TEST(WireFastPath, CommandReadsAgreeIncludingReasons) {
  expect_same_reads(
      {
          R"("EndTurn")", R"({"EndTurn":null})", R"({"EndTurn":{}})", R"("PlayCard")", R"("Dance")",
          R"({"Dance":{}})", R"({"A":1,"B":2})", R"({})", R"([])", R"(5)", R"({"EndTurn":null,"EndTurn":null})",
          R"({"PlayCard":{"card_id":"x"}})", R"({"PlayCard":{"cardId":"x","multiplier":2}})", R"({"PlayCard":{}})",
          R"({"PlayCard":"x"})", R"({"MovePlayer":{"steps":3}})",
          R"({"MovePlayer":{"steps":3,"multiplier":1,"forceAutoPick":true,"is_backwards":false,"jumpOnly":false}})",
          R"({"PlayNudgedCard":{"card_id":"x","step_delta":-1,"isReversed":true}})",
          R"({"PlayMovementCard":{"max_steps":4,"is_random":true,"multiplier":1,"is_backwards":false,"jump_only":true}})",
          R"({"ResolveInvestment":{"space_id":"s","action":"buy"}})",
          R"({"ResolveInvestment":{"spaceId":"s","action":"shortAttack"}})", R"({"ResolvePayToll":{"amount":50}})",
          R"({"PlayPlinko":{"drop_cost":1.5,"payout":1}})",
          R"({"ResolveEvent":{"card_id":"c","event_type":"e","outcome":-2147483649}})",
          R"({"ResolvePath":{"next_node_id":"n","remaining_steps":2,"multiplier":1,"is_backwards":false}})",
          R"({"ResolveSpace":{"space_id":"s","multiplier":1,"ignore_rent":true}})",
          R"({"ResolveBuyProperty":{"space_id":"s","accept":"yes"}})",
          R"({"ResolveTarget":{"card_id":"c","target_id":"p2"}})",
      },
      READ(read_command), READ(read_command));
}

TEST(WireFastPath, SpacePendingAndBotReadsAgreeIncludingReasons) {
  // Builds a one-element array holding a minimal property, plus any `extra` members after `type`.
  auto space = [](const std::string& extra) {
    return R"([{"id":"s1","name":"Street","type":"property")" + (extra.empty() ? "" : "," + extra) + "}]";
  };
  // The cases cover color spellings in several cases, a null color or type, a repeated shares key,
  // negative and fractional shares, shares given as an array, and a level of 4294967296 (2^32, one
  // past the 32-bit unsigned range). They also cover event modes in both spellings.
  expect_same_reads(
      {
          space(""), space(R"("color":"Asia")"), space(R"("color":"lowerManhattan")"),
          space(R"("color":"LowerManhattan")"), space(R"("color":"lower_manhattan")"), space(R"("color":"purple")"),
          space(R"("color":null)"), space(R"("type":"castle")"), space(R"("type":null)"),
          space(R"("base_rent":5,"owner_id":"p1","next_nodes":["s2"],"investment_pool":3)"),
          space(R"("investorShares":{"p2":3,"p1":5,"p2":4})"), space(R"("investorShares":{"p1":-5,"a":1.5})"),
          space(R"("investorShares":[1])"), space(R"("systemYield":-9,"level":4294967296)"),
          space(R"("spaceEvent":{"rankedMode":{"title":"t","description":"d","rewardMoney":-5,)"
                R"("effects":[{"type":"Walk","value":1}],"poolBonus":2},"casual_mode":null})"),
          space(R"("space_event":{"casualMode":{"title":"t","description":"d","rewardMoney":1}})"),
          R"([{"id":"s1","type":"start"}])", R"({"id":"s1"})",
      },
      READ(read_spaces), READ(read_spaces));

  // A minimal space object, embedded as the `space` member of the dialog pending actions below.
  const std::string board = R"({"id":"b","name":"B","type":"property"})";
  expect_same_reads(
      {
          R"({"type":"buyPropertyDialog","space":)" + board + R"(,"amount":200,"playerId":"p1"})",
          R"({"type":"investmentDialog","space":)" + board +
              R"(,"amount":1,"invest_amount":2,"redeemAmount":3,"playerShares":4,"totalShares":5,)"
              R"("coInvestorCount":6,"player_id":"p1"})",
          R"({"type":"spaceEventDialog","space":)" + board +
              R"(,"event":{"title":"t","description":"d","rewardMoney":0},"playerId":"p1"})",
          R"({"type":"chooseDirection","spaceId":"f","amount":1,"multiplier":1,"isBackwards":false,)"
          R"("availablePaths":[["a"],"b"]})",
          R"({"type":"landmarkDispute","amount":1,"playerId":"p1"})", R"({"type":"nope"})", R"("chooseDirection")",
      },
      READ(read_pending_action), READ(read_pending_action));

  // Bot players are read with mixed snake_case and camelCase names, a missing id, a hand given as
  // an object, and a top-level object where an array is expected.
  expect_same_reads(
      {
          R"([{"id":"b1","money":5,"hand":[{"id":"i","card_id":"c","max_steps":3}],"is_bankrupt":true}])",
          R"([{"id":"b1","previous_position":"s1","inJail":true}])", R"([{"money":5}])", R"([{"id":"b1","hand":{}}])",
          R"({"id":"b1"})",
      },
      READ(read_bot_players), READ(read_bot_players));
}

// ---- malformed and deeply nested text ----

TEST(WireFastPath, MalformedTextFailsCleanlyWhereNlohmannDoes) {
  // Each text must be rejected by both parsers. The list covers truncated literals, bad number
  // forms, bad escapes, lone or mismatched surrogates, invalid and overlong UTF-8, a raw control
  // byte, trailing content, an out-of-range exponent and mismatched brackets.
  for (const std::string text :
       {"", " ", "[", "]", "{\"a\":}", "[1,]", "{\"a\" 1}", "{\"a\":1,}", "{a:1}", "tru", "nul", "01", "1.", "-",
        "1e", "+1", ".5", "\"\\x\"", "\"a", "\"\x01\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"",
        "\"\\u12\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "[1] 2", "1e400", "[1}", "{\"a\":1]", "nan"}) {
    // With no callback and exceptions turned off, nlohmann returns a discarded value instead of
    // throwing on malformed input.
    EXPECT_TRUE(Json::parse(text, nullptr, false).is_discarded()) << text;
    wire::JsonTape tape;
    EXPECT_FALSE(tape.parse(text)) << text;
    // rfind with position 0 can only match at the start, so this is a starts-with check on the
    // error prefix.
    EXPECT_EQ(tape.error().rfind("malformed JSON: ", 0), 0u) << tape.error();
  }
  // And what it accepts, it reads as nlohmann does.
  for (const std::string text : {" [ 1 , -0 , 2.50 , 1E3 , true , null ] ", "\"\\/\\b\\f\\n\\r\\t\\u0000\"",
                                 "{\"\":{}}", "-9223372036854775808", "\"\xf0\x9f\x98\x80\""}) {
    wire::JsonTape tape;
    ASSERT_TRUE(tape.parse(text)) << tape.error();
    EXPECT_EQ(wire::TapeView(tape).json(), Json::parse(text)) << text;
  }
}

TEST(WireFastPath, NestingIsLimitedInsteadOfExhaustingTheStack) {
  // nested(n) is n opening brackets followed by n closing ones; for example, nested(2) is "[[]]".
  auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  wire::JsonTape tape;
  // Exactly `kMaxDepth` levels are accepted and one more is rejected. The message must name the
  // 512-level limit.
  EXPECT_TRUE(tape.parse(nested(wire::JsonTape::kMaxDepth)));
  EXPECT_FALSE(tape.parse(nested(wire::JsonTape::kMaxDepth + 1)));
  EXPECT_NE(tape.error().find("nesting deeper than 512 levels"), std::string::npos) << tape.error();
  EXPECT_FALSE(tape.parse(std::string(1'000'000, '[')));  // no recursion, no crash

  // Engine level: 100000 levels hidden inside `continuationActions` must surface as a
  // BoundaryError about deserializing players. Any other exception type escapes and fails the
  // test, and a normal return is reported by ADD_FAILURE.
  Engine engine;
  engine.set_board(fixtures::ring_board());
  const std::string deep_effects = player_text(
      R"("pendingAction":{"type":"chooseDirection","spaceId":"f","amount":1,"multiplier":1,"isBackwards":false,)"
      R"("availablePaths":[],"continuationActions":)" +
      nested(100000) + "}");
  try {
    (void)engine.send_command_text(deep_effects, "p1", "\"EndTurn\"");
    ADD_FAILURE() << "deep nesting was accepted";
  } catch (const BoundaryError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("[Engine] Failed to deserialize players: malformed JSON: nesting deeper", 0),
              0u)
        << e.what();
  }
}

// ---- text entry points: the same answers as the JSON-level calls ----

std::string outcome(const std::function<std::string()>& call) {
  // Turns a call into "ok:<text>" or "error:<reason>", so the two paths can be compared as
  // strings. Only BoundaryError is caught.
  try {
    return "ok:" + call();
  } catch (const BoundaryError& e) {
    return std::string("error:") + e.what();
  }
}

TEST(WireFastPath, TextEntryPointsAnswerLikeTheJsonLevelCalls) {
  // Each path drives its own engine, so neither sees state the other left behind. Both are seeded
  // with 7, so any random choices line up.
  Engine tree, text;
  for (Engine* e : {&tree, &text}) e->set_seed(7);
  // The board is built with the tree writer and dumped once. One engine gets it parsed, the other
  // gets the raw text, so both start from the same content.
  const std::string board = Json(std::vector<Json>{wire::write_space(fixtures::property("s1", {"start"})),
                                                   Json(wire::write_space(fixtures::space("start", PropertyType::Start,
                                                                                          {"s1"})))})
                                .dump();
  tree.set_board(Json::parse(board));
  text.set_board_text(board);

  Player p1 = fixtures::player("p1");
  p1.hand = {fixtures::card("inst_wands_3_1", "wands_3")};
  const std::string players = "[" + wire::write_player(p1).dump() + "," +
                              wire::write_player(fixtures::player("p2", "s1")).dump() + "]";
  struct Call {
    std::string players, id, command;
  };
  // The cases are a valid card play, an ordinary end turn, buying energy, an unknown player, an
  // unknown command, players missing money, malformed players text and malformed command text.
  for (const auto& c : std::vector<Call>{
           {players, "p1", R"({"PlayCard":{"card_id":"wands_3"}})"},
           {players, "p1", R"("EndTurn")"},
           {players, "p1", R"("BuyEnergy")"},
           {players, "p9", R"("EndTurn")"},
           {players, "p1", R"("Fly")"},
           {player_text("", false), "p1", R"("EndTurn")"},
           {"[", "p1", R"("EndTurn")"},
           {players, "p1", "{"},
       }) {
    auto old_out = outcome([&] {
      // The tree path has no parser message of its own, so malformed input becomes the marker
      // "malformed". The check below then only requires the text path to name a malformed-JSON
      // reason.
      Json p = Json::parse(c.players, nullptr, false), cmd = Json::parse(c.command, nullptr, false);
      if (p.is_discarded() || cmd.is_discarded()) throw BoundaryError("malformed");
      return tree.send_command(p, c.id, cmd).dump();
    });
    auto new_out = outcome([&] { return text.send_command_text(c.players, c.id, c.command); });
    if (old_out == "error:malformed") {
      EXPECT_NE(new_out.find("malformed JSON: "), std::string::npos) << new_out;
    } else {
      EXPECT_EQ(new_out, old_out) << c.command;
    }
  }

  const std::string bots = R"([{"id":"p1","money":100,"energy":10,"position":"start",)"
                           R"("hand":[{"id":"i","cardId":"wands_3","maxSteps":3}]}])";
  // Bot turns are compared for a valid bot and for "[{}]", a bot record with no fields at all.
  EXPECT_EQ(outcome([&] { return text.compute_bot_turn_text(bots, "p1", "aggressive"); }),
            outcome([&] { return tree.compute_bot_turn(Json::parse(bots), "p1", "aggressive").dump(); }));
  EXPECT_EQ(outcome([&] { return text.compute_bot_turn_text("[{}]", "p1", "aggressive"); }),
            outcome([&] { return tree.compute_bot_turn(Json::parse("[{}]"), "p1", "aggressive").dump(); }));
  const std::string pending = R"({"type":"buyPropertyDialog","space":{"id":"s1","name":"S","type":"property"},)"
                              R"("amount":100,"playerId":"p1"})";
  EXPECT_EQ(outcome([&] { return text.compute_bot_pending_action_text(bots, "p1", pending, "aggressive"); }),
            outcome([&] {
              return tree.compute_bot_pending_action(Json::parse(bots), "p1", Json::parse(pending), "aggressive")
                  .dump();
            }));
  // The dice-roll free functions are compared on a full player record and on an empty object.
  EXPECT_EQ(outcome([&] { return process_dice_roll_text(wire::write_player(p1).dump(), 3); }),
            outcome([&] { return process_dice_roll_json(Json::parse(wire::write_player(p1).dump()), 3).dump(); }));
  EXPECT_EQ(outcome([&] { return process_dice_roll_text("{}", 3); }),
            outcome([&] { return process_dice_roll_json(Json::object(), 3).dump(); }));
}

}  // namespace
}  // namespace velmora
