/*
 * Builds short themed descriptions for space events out of a fixed table of themes. Each theme
 * carries an id, a display name, an icon and lists of setup lines, loss punchlines and gain
 * punchlines. compose_mythos_description builds a small weighted grammar from one theme, draws an
 * omen from it, then fills a registered short template with the omen and the rule outcome. If
 * composing yields no text, it falls back to the theme name and the outcome. EntropyUniformSource
 * provides a randomness source seeded from the operating system.
 */
#include "landing/mythos_events.hpp"

#include <random>

#include "mythos/composer.hpp"
#include "mythos/grammar.hpp"

namespace velmora {

namespace {

const std::array<MythosTheme, kMythosThemeCount>& themes() {
  // The table is a function-local static, built once on the first call and shared afterwards.
  static const std::array<MythosTheme, kMythosThemeCount> kThemes = {{
      {"workplace_hustle",
       "职场摸鱼",
       "☕",
       {"摸鱼玩纸牌不小心投屏到会议室", "老板在工作群误发了一张表情包", "茶水间偶遇端着保温杯的甲方爸爸",
        "带薪蹲坑刚出来正撞上总监巡视"},
       {"只能含泪掏腰包请全组喝奶茶封口", "被抓去充当气氛组还自掏腰包买了单"},
       {"你反手甩出三页PPT把全场忽悠瘸了", "你淡定鼓掌带节奏当场喜提摸鱼标兵",
        "你在工位涮小火锅顺手塞给老板一筷子毛肚"}},
      {"street_foodie",
       "夜市摆摊",
       "🍢",
       {"街角烤冷面摊飘出十里孜然香", "超市晚八点打折鸡蛋刚一摆出来", "网红暴打柠檬茶摊排起三圈长龙",
        "年入百万的煎饼大姨正甩饼如飞"},
       {"吃太嗨把汤汁溅了一身只好掏钱干洗", "排队被吃货大军挤掉了鞋还得赔摊主小板凳"},
       {"老板手抖多给你加了五个蛋两根脆皮肠", "你吆喝两嗓子直接把整条街吃货吸了过来",
        "新品“折耳根奶茶”意外爆火引爆全街客流"}},
      {"prank_neighbor",
       "损友整蛊",
       "🍌",
       {"拐角马路牙子静静躺着一块香蕉皮", "街边长椅坐垫下不知谁塞了十只尖叫鸡", "街头整蛊节目组正扛着隐藏摄像机蹲点",
        "损友偷偷把冰美式换成了浓缩苦瓜汁"},
       {"一屁股坐响十只尖叫鸡吓得赔了老板压惊费", "平地摔了个劈叉虽然破财却逗乐了路过股东"},
       {"对手当场滑倒把刚揣兜里的钞票撒了一地", "一记丝滑平地劈叉反而被节目组塞了大红包",
        "顺手截胡跑路包裹笑纳整笔封口费"}},
      {"livestream_meme",
       "网红整活",
       "📱",
       {"户外主播正拿大喇叭喊“三二一上链接”", "网红直播间十级瘦脸滤镜突然卡顿掉线",
        "街拍达人抓拍到你路过打喷嚏的魔性瞬间", "一只野生大鹅冲进直播镜头抢走了麦克风"},
       {"一脚踩进水坑被百万网友围观还得自掏干洗费", "被拍成鬼畜表情包破财消灾却替整条街引满了流"},
       {"榜一大哥手滑把1块钱礼物点成了十个嘉年华", "全网都在模仿你的步伐连广告商都排队塞钱"}},
      {"neighborhood_drama",
       "社区奇葩",
       "🐕",
       {"小广场上《最炫民族风》音响震天响", "穿人字拖握十串钥匙的房东大爷正巡街", "邻居家精力过剩的二哈拽着狗绳一路狂飙",
        "居委会大妈戴着红袖章坐镇街头情报中心"},
       {"大妈拉你赞助广场舞音响却意外把周边店铺全带火了", "被街坊围住随了个份子钱却获赠一把热门商铺干股"},
       {"二哈在花坛底下刨出了不知谁藏的私房钱铁盒", "房东大姨看你顺眼非要拉你入伙分红"}},
      {"lucky_koi",
       "锦鲤玄学",
       "🎰",
       {"买冰红茶拧开瓶盖连中三个“再来一瓶”", "翻出去年旧外套一掏兜摸到厚厚一沓私房钱",
        "路过公园象棋摊随口帮退休老董事长支了一招", "随手刮开一张五块钱刮刮乐全是金元宝图案"},
       // One list serves both outcomes.
       {"大爷高兴得拍大腿当场分你一半彩头", "霸王餐免单锦鲤大奖直接抽中了你的号码牌",
        "欧气爆棚连路边算命大爷都说你今天走大运"},
       {"大爷高兴得拍大腿当场分你一半彩头", "霸王餐免单锦鲤大奖直接抽中了你的号码牌",
        "欧气爆棚连路边算命大爷都说你今天走大运"}},
  }};
  return kThemes;
}

mythos::Symbol t(std::string_view text) { return mythos::Symbol::terminal(std::string(text)); }
mythos::Symbol nt(const char* name) { return mythos::Symbol::non_terminal(name); }

}  // namespace

// at() throws std::out_of_range for any index outside the table, and a negative index converts to
// a huge size_t and fails the same way.
const MythosTheme& mythos_theme(int index) { return themes().at(static_cast<size_t>(index)); }

EntropyUniformSource::EntropyUniformSource() : inner_([] {
  // Two 32-bit draws form the seed: the first is shifted into the high half and the second is
  // XORed in.
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}()) {}

double EntropyUniformSource::next_unit() { return inner_.next_unit(); }

std::string compose_mythos_description(int theme_index, const std::optional<std::string>& row_setup, bool gain,
                                       const std::string& outcome, mythos::UniformSource& rng) {
  const MythosTheme& theme = mythos_theme(theme_index);
  mythos::Grammar grammar("Root");
  // Every omen has the shape Setup, separator, Punchline.
  grammar.add_rule("Root", {nt("Setup"), t("，"), nt("Punchline")}, 1.0f);
  if (row_setup) {
    // A setup line supplied by the caller is the only Setup rule, so it replaces the theme's own
    // setups.
    grammar.add_rule("Setup", {t(*row_setup)}, 10.0f);
  } else {
    for (auto setup : theme.setups) grammar.add_rule("Setup", {t(setup)}, 1.0f);
  }
  // The gain flag chooses which punchline list is used, and every line in it has equal weight.
  for (auto line : gain ? theme.gain_punchlines : theme.loss_punchlines) grammar.add_rule("Punchline", {t(line)}, 1.0f);
  const std::string omen = grammar.generate(rng);

  mythos::Composer composer;
  composer.register_template(mythos::make_mythos_short());
  mythos::ComposeContext context;
  context.values[std::string(mythos::kMythosOmenSlot)] = omen;
  context.values["rule_outcome"] = outcome;
  std::string fallback(theme.name);
  fallback.append("，").append(outcome).append("！");
  // The fallback is the theme name, a separator, the outcome and an exclamation mark, used when
  // the template produces no text.
  return composer.compose(mythos::kMythosShortName, context).text_or(std::move(fallback));
}

}  // namespace velmora
