import { normalizeLandmarkName } from './landmarkNames';
import type { CardActionRecord, SpaceEvent, SpaceEventConfig } from './types';

// Story texts are the engine's own (Chinese) texts; the space-event dialog
// localises them by marker, so they are kept here exactly as the engine expects.

interface EventRow {
  id: string;
  title: string;
  rewardMoney: number;
  description: string;
}

const PARTY_PREFIX = '[派对] ';

export const COMMON_SPACE_EVENTS: readonly EventRow[] = [
  { id: 'event_1', title: '天降热狗', rewardMoney: 300, description: '走在街上，一只鸽子突然把吃到一半的热狗掉在你头上。正当你破口大骂时，发现夹在面包里的居然是一张刮中了的乐透彩票！' },
  { id: 'event_2', title: '停车噩梦', rewardMoney: -150, description: '你只是把电动滑板车停在路边去买杯冰美式，出来就发现被开了一张天价停车罚单，连旁边的流浪猫都对你投来鄙视的目光。' },
  { id: 'event_3', title: 'Tinder 奔现翻车', rewardMoney: 200, description: '在 Tinder 上滑到的‘洛杉矶阳光辣妹’，奔现时发现对方是个叫加里的50岁秃头大叔。为了补偿你，他请你吃了一顿昂贵的早午餐，还给你付了 Uber 打车费。' },
  { id: 'event_4', title: '误入快闪', rewardMoney: 250, description: '路过公园时不小心走进了 TikTok 舞蹈快闪的镜头里。你惊慌失措下跳了一段极其僵硬的‘马卡雷娜’，结果视频爆火，创作者分了你一笔丰厚的打赏！' },
  { id: 'event_5', title: '跳蚤市场惨案', rewardMoney: -100, description: '你在布鲁克林跳蚤市场把一个复古沙发砍价到了 50 刀。搬回家切开一看，里面住着一窝愤怒的浣熊，你不得不自掏腰包请动物控制中心来处理。' },
  { id: 'event_6', title: '恶作剧受害者', rewardMoney: 350, description: '一个油管网红突然往你身上泼了一桶史莱姆，大喊‘Bro这只是个社会实验！’。你掏出手机准备叫律师，他们立刻塞给你一把钞票让你签免责声明。' },
  { id: 'event_7', title: '神秘盲盒', rewardMoney: -200, description: '你在网上花重金买了一个‘限量球鞋盲盒’。快递拆开一看，里面只有一只二手保龄球鞋。你气得把它扔出窗外，结果砸坏了邻居的玻璃...' },
  { id: 'event_8', title: '前老板的施舍', rewardMoney: 150, description: '你在街上闲逛，撞见了前公司那个糟糕的老板。为了证明他没有你公司依然运转良好，他强行请你喝了一杯 20 刀的手工拿铁，还炫耀般地塞了点零钱给你。' },
  { id: 'event_9', title: '苹果地图迷航', rewardMoney: 400, description: '导航软件把你导进了一个阴森的死胡同。正当你准备报警时，发现垃圾桶旁掉了一个装满现金的无主钱包，而且周围连个监控都没有！' },
  { id: 'event_10', title: '健身房陷阱', rewardMoney: -500, description: '你花 500 刀办了一家网红 CrossFit 健身房的季卡。去了两次之后，老板就卷款逃去了墨西哥，你站在紧闭的大门前流下了现代人的眼泪。' },
  { id: 'event_11', title: '黄牛的眼泪', rewardMoney: -300, description: '你在黄牛手里高价买了一张所谓‘全球流行天后’的演唱会 VIP 票。走到检票口保安告诉你，今天里面其实是乡村波尔卡乐队的致敬演出...' },
  { id: 'event_12', title: '地铁英雄', rewardMoney: 500, description: '在地铁站看到有人想偷一辆电动自行车。你没有大喊大叫，而是悄悄拔掉了电池箱的线。车主回来后激动万分，当场给了你一笔现金酬谢。' },
];

/** Named landmark stories, keyed by normalised landmark name. */
export const LANDMARK_SPACE_EVENTS: Readonly<Record<string, Omit<EventRow, 'id'>>> = {
  empire_state_building: { title: '电梯推销', rewardMoney: 800, description: '被困在帝国大厦的电梯里，旁边是个疯狂推销空气币的 Crypto Bro。为了让他闭嘴你随便买了一点，结果第二天这币莫名其妙暴涨了！' },
  statue_of_liberty: { title: '渡轮上的黄牛', rewardMoney: 600, description: '在前往自由女神像的渡轮上，一个绝望的游客因为礼品店售罄，花高价买走了你头上戴着的劣质泡沫自由女神王冠。差价赚翻了！' },
  chrysler_building: { title: '迷路的外卖员', rewardMoney: 750, description: '你在克莱斯勒大厦迷路了，刚好撞见一个快急哭的披萨外卖员。你帮他把纯素无麸质披萨送到了顶层CEO办公室，CEO随手给了你一张百元大钞作小费。' },
  wall_street_bull: { title: '华尔街玄学', rewardMoney: 550, description: '你跟风去摸华尔街铜牛沾沾财气，结果用力过猛手卡住了。路过的对冲基金经理觉得你的‘钻石手（Diamond Hands）’是个好兆头，赏了你一点内部消息费。' },
  brooklyn_bridge: { title: '网红打卡点风波', rewardMoney: -400, description: '在布鲁克林大桥上散步时，你不小心撞翻了一个百万粉网红的环形打光灯。网红逼着你赔钱，你只好含泪用 Venmo 转账。' },
  central_park: { title: '中央公园的惊喜', rewardMoney: 650, description: '你在中央公园散步，不幸踩到了一大坨极其新鲜的马车马粪。正当你崩溃时，发现马粪底下竟然压着一枚价值不菲的古董金币！' },
  times_square: { title: '大屏幕上的社死', rewardMoney: 900, description: '时代广场的巨型广告牌突然出现了故障，把你误按屏幕分享的搞笑自拍投了上去！虽然社死，但热情的游客们出于同情纷纷给你塞小费。' },
};

const LANDMARK_CASUAL_SUFFIX = ' 同时你洗劫了最有钱的玩家！';

/** Story of a giant landmark without a named event; "{name}" is the space name. */
export const LANDMARK_EVENT_TEMPLATE = {
  rankedTitle: '{name} 游客陷阱',
  description:
    '在 {name} 拍照打卡时，被一个强行塞给你一张‘个人 Mixtape’ CD 的街头黑哥缠住了。为了脱身，你只好乖乖掏出现金买下这张全是空白的盘。',
  casualTitle: `${PARTY_PREFIX}{name} 游客陷阱`,
  casualDescriptionSuffix: ' 并且发生了大混乱！',
  baseReward: -200,
  variance: -100,
} as const;

/** Java-style string hash of the space id (signed 32-bit), made non-negative. */
export function hashSpaceId(spaceId: string): number {
  let h = 0;
  for (let i = 0; i < spaceId.length; i++) {
    h = (Math.imul(h, 31) + spaceId.charCodeAt(i)) | 0;
  }
  return Math.abs(h);
}

function ranked(title: string, description: string, rewardMoney: number): SpaceEventConfig {
  return { title, description, rewardMoney };
}

function casual(
  title: string,
  description: string,
  rewardMoney: number,
  effects: CardActionRecord[],
): SpaceEventConfig {
  return { title, description, rewardMoney, effects };
}

function fillName(template: string, name: string): string {
  return template.split('{name}').join(name);
}

/**
 * The event a property carries. Fresh records on every call: boards are
 * mutated in play and must never share event objects.
 */
export function getSpaceEventForSpace(spaceId: string, name: string, isGiant: boolean): SpaceEvent {
  const a = hashSpaceId(spaceId);
  if (isGiant) {
    const named = LANDMARK_SPACE_EVENTS[normalizeLandmarkName(name)];
    if (named) {
      return {
        rankedMode: ranked(named.title, named.description, named.rewardMoney),
        casualMode: casual(
          PARTY_PREFIX + named.title,
          named.description + LANDMARK_CASUAL_SUFFIX,
          named.rewardMoney,
          [{ type: 'SwapWealth', target: 'RichestOpponent' }],
        ),
      };
    }
    const t = LANDMARK_EVENT_TEMPLATE;
    const reward = t.baseReward + (a % Math.abs(t.variance));
    const description = fillName(t.description, name);
    return {
      rankedMode: ranked(fillName(t.rankedTitle, name), description, reward),
      casualMode: casual(fillName(t.casualTitle, name), description + t.casualDescriptionSuffix, reward, [
        { type: 'JumpRandom', min: -3, max: 3 },
      ]),
    };
  }
  const row = COMMON_SPACE_EVENTS[a % COMMON_SPACE_EVENTS.length] as EventRow;
  return {
    rankedMode: ranked(row.title, row.description, row.rewardMoney),
    casualMode: casual(PARTY_PREFIX + row.title, row.description, row.rewardMoney, []),
  };
}
