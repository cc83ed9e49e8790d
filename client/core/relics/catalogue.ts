// The relic catalogue: what the black market sells and what the run's hooks look up.

export type RelicRarity = 'common' | 'rare' | 'legendary';
export type RelicArchetype = 'tycoon' | 'bandit' | 'trickster';

export interface Relic {
  id: string;
  icon: string;
  rarity: RelicRarity;
  archetype: RelicArchetype;
  /** Shop base price. */
  price: number;
  nameZh: string;
  nameEn: string;
  descZh: string;
  descEn: string;
}

type Row = [string, string, RelicRarity, RelicArchetype, number, string, string, string, string];

// id, icon, rarity, archetype, price, English name, English text, Chinese name, Chinese text
const ROWS: Row[] = [
  ['leverage_printer', '🖨️', 'common', 'tycoon', 350, 'Leverage Printer', 'Gain +$180 cash every time you build or invest', '杠杆印钞机', '每次建造或注资获得 +$180 现金'],
  ['down_payment_coupon', '🎟️', 'common', 'tycoon', 350, 'Down-Payment Rebate', '30% instant cash rebate on property buys & upgrades', '首付返现券', '购地与升级立返 30% 现金'],
  ['start_bonus_bell', '🔔', 'common', 'tycoon', 400, 'Opening Bell Bonus', 'Passing Start grants +$500 cash & +1🛡️', '开市铃红包', '经过起点获得 +$500 现金与 +1🛡️'],
  ['unicorn_gavel', '🦄', 'rare', 'tycoon', 550, 'Unicorn IPO Gavel', '+40% bonus valuation on invest; +$450 IPO at Lv.3+', '独角兽上市槌', '注资估值 +40%；3 级以上再得 +$450 上市金'],
  ['rent_multiplier_seal', '👑', 'rare', 'tycoon', 600, 'Dividend Stamp x1.6', '+60% bonus cash on redemptions & fortune payouts', '分红印章 x1.6', '赎回与财运兑付额外 +60% 现金'],
  ['compound_chip', '📈', 'legendary', 'tycoon', 850, 'Compound Equity Chip', 'Every card played compounds all owned estates +15%', '复利股权芯片', '每打出一张牌，名下地产全部复利 +15%'],
  ['wall_st_bull_statue', '🐂', 'legendary', 'tycoon', 950, 'Charging Bull Statue', 'All Relic cash & bonus gains multiplied by ×1.5', '华尔街铜牛', '所有遗物现金与加成收益 ×1.5'],
  ['reit_etf_fund', '🏦', 'rare', 'tycoon', 620, 'Manhattan REIT ETF', 'Pays +$120 × Act per owned estate on every play', '曼哈顿房地产基金', '每次出牌，每处地产支付 +$120 × 幕数'],
  ['skyline_blueprint', '🏗️', 'rare', 'tycoon', 580, 'Skyline Blueprint', 'Every property buy/invest grants a free +1★ upgrade', '天际线蓝图', '每次购地或注资免费 +1★ 升级'],
  ['fed_money_printer', '🏛️', 'legendary', 'tycoon', 1100, 'Fed Liquidity Printer', 'Passing Start multiplies your current cash by ×1.35', '央行流动性印钞机', '经过起点时现金 ×1.35'],
  ['short_squeeze_rocket', '🚀', 'rare', 'tycoon', 600, 'Short Squeeze Rocket', 'Investing while cash ≥ $2,000 boosts pool by +35%', '逼空火箭', '现金 ≥ $2,000 时注资，资金池 +35%'],
  ['insider_trading_wire', '☎️', 'common', 'tycoon', 400, 'Insider Direct Wire', 'Gain +$200 × Act instant kickback on property buys', '内线专线', '购地立得 +$200 × 幕数 回扣'],
  ['penthouse_monopoly', '🌆', 'legendary', 'tycoon', 1000, 'Penthouse Monopoly', 'Each Lv.4+/Unicorn estate pays +$450 × Act per play', '顶层公寓垄断', '每处 4 级以上或独角兽地产每次出牌付 +$450 × 幕数'],
  ['infinite_unicorn_crown', '👑', 'legendary', 'tycoon', 1250, 'Infinite Unicorn Crown', 'Every property invest adds +10% of your cash as profit', '无限独角兽王冠', '每次注资再赚取现金的 +10%'],
  ['telephoto_lens', '📸', 'common', 'bandit', 380, 'Paparazzi Telephoto', 'Affair pranks pay +$350 extra & drain Boss -$250', '狗仔长焦镜', '绯闻恶作剧额外 +$350，并抽走 Boss $250'],
  ['irs_insider', '🕵️', 'common', 'bandit', 380, 'IRS Mole', 'IRS pranks siphon an extra $400 from the Boss', '税务局卧底', '税务恶作剧再从 Boss 抽走 $400'],
  ['raccoon_crowbar', '🦝', 'rare', 'bandit', 550, 'Raccoon Breacher Kit', 'Raccoon raids add +$450 loot & shatter 1 Boss 🛡️', '浣熊破门套件', '浣熊突袭额外 +$450 战利品并击碎 Boss 1🛡️'],
  ['tabloid_dividend', '🗞️', 'rare', 'bandit', 600, 'Front-Page Royalty', 'Each prank pays +$220 per equipped Relic', '头版版税', '每次恶作剧按遗物数每件付 +$220'],
  ['blackmail_magnifier', '🔍', 'legendary', 'bandit', 850, 'Scandal Magnifier', 'Each prank drains 15% of Boss cash (min $300)', '丑闻放大镜', '每次恶作剧抽走 Boss 15% 现金（至少 $300）'],
  ['viral_algorithm', '📱', 'rare', 'bandit', 620, 'Viral Feed Algorithm', 'Every prank boosts all your owned estates by +12%', '病毒推荐算法', '每次恶作剧，名下地产全部 +12%'],
  ['offshore_cayman', '🏝️', 'legendary', 'bandit', 980, 'Cayman Offshore Vault', 'Every card play earns +8% cash interest (cap $40K)', '开曼离岸金库', '每次出牌获得现金 +8% 利息（上限 $40K）'],
  ['hush_money_briefcase', '💼', 'common', 'bandit', 420, 'Hush-Money Briefcase', 'Each prank extracts an extra +$280 × Act cash', '封口费手提箱', '每次恶作剧额外榨取 +$280 × 幕数'],
  ['shield_breaker_hammer', '🔨', 'common', 'bandit', 400, 'PR Shield Breaker', 'Pranks shatter 1 Boss 🛡️ & award +$300 × Act', '公关破盾锤', '恶作剧击碎 Boss 1🛡️ 并奖励 +$300 × 幕数'],
  ['bankrupt_vulture', '🦅', 'rare', 'bandit', 650, 'Vulture Buyout Fund', '+$150 per $1,000 lead over Boss cash (max +$6K)', '秃鹫收购基金', '现金每领先 Boss $1,000 得 +$150（最多 +$6K）'],
  ['paparazzi_drone', '🚁', 'rare', 'bandit', 600, 'Paparazzi Recon Drone', 'Every 3rd play hits Boss with a +$500 × Act drone scoop', '狗仔侦察无人机', '每第 3 次出牌，无人机爆料 Boss +$500 × 幕数'],
  ['golden_parachute', '🪂', 'common', 'bandit', 380, 'Golden Parachute', 'Gain +$350 × Act insurance after taxes or tolls', '黄金降落伞', '交税或过路费后获得 +$350 × 幕数 保险金'],
  ['banana_wholesaler', '🍌', 'common', 'trickster', 350, '24K Peel Wholesaler', 'Each street trap boosts all your estates +$180', '24K 香蕉皮批发商', '每个街头陷阱使名下地产全部 +$180'],
  ['crossroads_compass', '🧭', 'common', 'trickster', 380, 'Crossroads Compass', 'Steering at Crossroads grants +$260 & +1🛡️', '十字路口罗盘', '在路口转向获得 +$260 与 +1🛡️'],
  ['major_arcana_amp', '🔮', 'rare', 'trickster', 580, 'Major Arcana Amp', 'Major Arcana grants +$420 & upgrades 1 estate', '大阿卡纳增幅器', '大阿卡纳给予 +$420 并升级 1 处地产'],
  ['minimalist_deck', '✂️', 'rare', 'trickster', 620, 'Minimalist Deck Craft', 'When deck ≤ 72 cards or 1+ card shredded, every play pays +$280', '极简牌组工艺', '牌组 ≤ 72 张或已销毁 1 张以上时，每次出牌付 +$280'],
  ['golden_hand_midas', '✨', 'legendary', 'trickster', 900, 'Touch of Midas', 'Sealed or ✨2x cards trigger +$500 golden crit', '迈达斯之触', '封印或 ✨2x 牌触发 +$500 黄金暴击'],
  ['tax_haven_lawyer', '⚖️', 'common', 'trickster', 380, 'Tax-Haven Counsel', '+2🛡️ each Act; each active shield pays +$150 × Act/play', '避税天堂律师', '每幕 +2🛡️；每面护盾每次出牌付 +$150 × 幕数'],
  ['tarot_prism', '💎', 'legendary', 'trickster', 1050, 'Arcana Refraction Prism', 'Playing Major Arcana boosts this turn Relic gains ×1.6', '奥秘折射棱镜', '打出大阿卡纳时本回合遗物收益 ×1.6'],
  ['lucky_seven_die', '🎰', 'common', 'trickster', 400, 'Lucky Odd Chip', 'Odd-step cards (1/3/5/7) grant +$320 × Act cash', '幸运奇数筹码', '奇数步牌（1/3/5/7）给予 +$320 × 幕数'],
  ['even_hedge_fund', '📊', 'common', 'trickster', 400, 'Even-Step Hedge Fund', 'Even-step cards (2/4/6/8) compound your estates +10%', '偶数步对冲基金', '偶数步牌（2/4/6/8）使名下地产复利 +10%'],
  ['mirror_arcana', '🪞', 'legendary', 'trickster', 1000, 'Mirror of Arcana', 'Playing ✨2x cards multiplies your top estate by ×1.5', '奥秘之镜', '打出 ✨2x 牌时最值钱的地产 ×1.5'],
  ['black_market_vip', '💳', 'rare', 'trickster', 520, 'Black Market Black Card', 'Permanent 30% discount across all Black Market goods', '黑市黑卡', '黑市所有商品永久 7 折'],
  ['time_turner_watch', '⏱️', 'rare', 'trickster', 640, 'Wall St. Chronometer', 'Start every Act with +3 extra turns', '华尔街计时表', '每幕开始多 +3 回合'],
  ['card_shredder_pro', '🗑️', 'rare', 'trickster', 580, 'Pro Document Shredder', '+$160 × Act on every play per card trimmed below 78', '专业碎纸机', '牌组每比 78 张少一张，每次出牌 +$160 × 幕数'],
  ['crossroads_tollgate', '🚧', 'rare', 'trickster', 560, 'Crossroads Tollgate', 'Steering at Crossroads boosts all your estates +18%', '路口收费站', '在路口转向使名下地产全部 +18%'],
  ['sovereign_wealth_fund', '🏛️', 'legendary', 'tycoon', 1100, 'Sovereign Wealth Fund', 'Every card played pays +12% of your total estate equity in cash', '主权财富基金', '每打出一张牌，支付名下地产总权益的 +12% 现金'],
  ['manhattan_skybridge', '🌉', 'rare', 'tycoon', 620, 'Manhattan Skybridge', 'Own 3+ estates: every card played boosts all estates +20%', '曼哈顿空中廊桥', '拥有 3 处以上地产时，每次出牌全部地产 +20%'],
  ['gold_bullion_reserve', '🥇', 'rare', 'tycoon', 580, 'Gold Bullion Reserve', '+$300 × Act per $5,000 cash held on every play (max 10×)', '金条储备', '每持有 $5,000 现金，每次出牌 +$300 × 幕数（最多 10 倍）'],
  ['private_jet_charter', '🛩️', 'rare', 'tycoon', 540, 'Private Jet Charter', 'Playing 4+ step cards grants +$520 × Act travel dividend', '私人飞机包机', '打出 4 步以上的牌获得 +$520 × 幕数 旅行分红'],
  ['luxury_hotel_chain', '🏨', 'rare', 'tycoon', 600, 'Luxury Hotel Chain', 'Investing also surges another random owned estate by +25%', '豪华酒店连锁', '注资时另一处随机地产也 +25%'],
  ['wall_st_dividend_drip', '💧', 'common', 'tycoon', 380, 'Wall St. DRIP Plan', 'Auto-reinvests 30% of every cash payout into your top estate', '华尔街股息再投', '每笔现金兑付的 30% 自动再投入最值钱的地产'],
  ['central_bank_swap', '🏦', 'legendary', 'tycoon', 1050, 'Central Bank Swap', 'Passing Start multiplies all your owned estates by ×1.4!', '央行货币互换', '经过起点时名下地产全部 ×1.4！'],
  ['angel_syndicate', '👼', 'common', 'tycoon', 360, 'Angel Syndicate', 'Investing rebates +$45 × Act per remaining turn in this Act', '天使投资联盟', '注资时按本幕剩余回合每回合返 +$45 × 幕数'],
  ['diamond_district_deed', '💎', 'legendary', 'tycoon', 1150, 'Diamond District Deed', 'Own 2+ Lv.4+ landmarks: permanent ×1.4 Relic multiplier!', '钻石区地契', '拥有 2 处 4 级以上地标：遗物倍率永久 ×1.4！'],
  ['green_bond_yield', '🌿', 'common', 'tycoon', 390, 'Green Bond Yield', 'Pentacles cards pay +$280 × Act & boost a random estate +12%', '绿色债券收益', '星币牌付 +$280 × 幕数 并使随机地产 +12%'],
  ['commercial_lease_lock', '🔑', 'rare', 'tycoon', 520, 'Commercial Lease Lock', 'Investing grants +1🛡️ (or +$500 × Act cash if shields full)', '商业租约锁', '注资获得 +1🛡️（护盾满时改为 +$500 × 幕数 现金）'],
  ['tokyo_bullet_rail', '🚅', 'rare', 'tycoon', 610, 'Shinkansen Rail Pass', 'Playing 5+ step cards surges all your owned estates +15%', '新干线通票', '打出 5 步以上的牌使名下地产全部 +15%'],
  ['paris_haut_couture', '👗', 'rare', 'tycoon', 590, 'Paris Haute Couture', '+40% bonus on cash payouts & siphon 15% of payout from Boss', '巴黎高定', '现金兑付 +40%，并从 Boss 抽走兑付额的 15%'],
  ['dubai_palm_crown', '🌴', 'legendary', 'tycoon', 980, 'Palm Jumeirah Crown', 'Multiplies all Act Clear & Speed Bonus cash by ×2.5!', '棕榈岛王冠', '所有过关与速通奖金 ×2.5！'],
  ['short_seller_report', '📉', 'legendary', 'bandit', 920, 'Short-Seller Dossier', 'Every Prank drains 20% of Boss cash & pays you 2× (min $500)', '做空报告', '每次恶作剧抽走 Boss 20% 现金并付你 2 倍（至少 $500）'],
  ['red_carpet_ambush', '🎬', 'rare', 'bandit', 560, 'Red Carpet Ambush', 'Cups cards siphon $300 × Act directly from the Boss', '红毯伏击', '圣杯牌直接从 Boss 抽走 $300 × 幕数'],
  ['hostile_takeover_bid', '🦈', 'legendary', 'bandit', 1020, 'Hostile Takeover Bid', 'While your cash exceeds Boss cash, all Relic gains ×1.35!', '敌意收购要约', '现金多于 Boss 时，所有遗物收益 ×1.35！'],
  ['insider_whistleblower', '📣', 'common', 'bandit', 390, 'Deep-Throat Whistleblower', 'Affair or IRS pranks grant +1🛡️ Shield and +$320 × Act', '深喉吹哨人', '绯闻或税务恶作剧给予 +1🛡️ 与 +$320 × 幕数'],
  ['tabloid_printing_press', '🗞️', 'rare', 'bandit', 640, 'Tabloid Printing Press', 'Permanently adds +$90 × Act per play for each Prank triggered this run', '小报印刷机', '本局每触发一次恶作剧，每次出牌永久 +$90 × 幕数'],
  ['offshore_shell_corp', '🐚', 'common', 'bandit', 380, 'Offshore Shell Corp', 'Paying any toll or tax counter-siphons $450 × Act from Boss', '离岸空壳公司', '支付过路费或税时反向从 Boss 抽走 $450 × 幕数'],
  ['raccoon_syndicate', '🦝', 'rare', 'bandit', 550, 'Raccoon Syndicate', 'Swords cards or Raccoon raids loot +$380 × Act cash', '浣熊辛迪加', '宝剑牌或浣熊突袭劫得 +$380 × 幕数'],
  ['golden_gavel_bailout', '⚖️', 'rare', 'bandit', 580, 'Liquidation Bounty', 'Bankrupting a Boss pays +$2,500 × Act extra liquidation bounty!', '清算赏金', '让 Boss 破产额外支付 +$2,500 × 幕数 清算赏金！'],
  ['paparazzi_helicopter', '🚁', 'legendary', 'bandit', 960, 'Paparazzi Chopper', 'Every 2nd card shatters 1 Boss 🛡️ & siphons 10% Boss cash!', '狗仔直升机', '每第 2 张牌击碎 Boss 1🛡️ 并抽走其 10% 现金！'],
  ['banana_cartel_monopoly', '🍌', 'common', 'bandit', 370, 'Banana Cartel', 'Banana traps pay +$420 × Act & drain Boss -$300 × Act', '香蕉卡特尔', '香蕉陷阱付 +$420 × 幕数 并抽走 Boss $300 × 幕数'],
  ['cyber_flash_crash', '💻', 'rare', 'bandit', 620, 'Flash Crash Script', 'While Boss has 0 🛡️, every card played loots +$480 × Act', '闪崩脚本', 'Boss 没有🛡️时，每次出牌劫得 +$480 × 幕数'],
  ['tabloid_vip_hotline', '☎️', 'common', 'bandit', 400, 'Tabloid VIP Hotline', 'Every Prank boosts your most valuable estate by +20%', '小报贵宾热线', '每次恶作剧使最值钱的地产 +20%'],
  ['black_swan_put', '🦢', 'legendary', 'bandit', 1080, 'Black Swan Put', 'With 4 or fewer turns left, ALL Relic rewards multiply by ×2.0!', '黑天鹅看跌期权', '剩余 4 回合或更少时，所有遗物奖励 ×2.0！'],
  ['arcana_catalyst', '⚗️', 'legendary', 'trickster', 1050, 'Arcana Catalyst', '+1 Hand Size! Every Major Arcana played multiplies ALL owned estates by ×1.2!', '奥秘催化剂', '手牌上限 +1！每打出大阿卡纳，名下地产全部 ×1.2！'],
  ['suit_wands_furnace', '🔥', 'common', 'trickster', 360, 'Wands Flame Furnace', 'Wands suit cards pay +$260 × Act burst cash', '权杖烈焰熔炉', '权杖牌爆发 +$260 × 幕数 现金'],
  ['suit_cups_chalice', '🏆', 'common', 'trickster', 420, 'Cups Overflow Chalice', 'Cups suit cards grow your cash by +6% (cap $50,000)', '圣杯满溢之杯', '圣杯牌使现金 +6%（上限 $50,000）'],
  ['suit_swords_arbitrage', '⚔️', 'common', 'trickster', 390, 'Swords Arbitrage', 'Swords cards grant +$300 × Act & cut Boss cash -$250 × Act', '宝剑套利', '宝剑牌给予 +$300 × 幕数 并削减 Boss $250 × 幕数'],
  ['suit_pentacles_mint', '🪙', 'common', 'trickster', 400, 'Pentacles Mint Die', 'Pentacles cards boost ALL owned estates by +10%', '星币铸币模', '星币牌使名下地产全部 +10%'],
  ['quantum_dice_box', '🎲', 'rare', 'trickster', 580, 'Quantum Reroll Box', '50% off Black Market rerolls; each reroll adds +0.08× Relic mult (max +0.8×)', '量子重掷盒', '黑市刷新半价；每次刷新遗物倍率 +0.08×（最多 +0.8×）'],
  ['midas_compound_seal', '👑', 'legendary', 'trickster', 1120, 'Midas Compound Seal', 'Playing ✨2x Golden cards grows your cash by +15% (cap $150K)!', '迈达斯复利印', '打出 ✨2x 黄金牌使现金 +15%（上限 $150K）！'],
  ['fool_wild_joker', '🃏', 'legendary', 'trickster', 1180, 'Fool Wild Joker', '+12% global Relic multiplier per Sealed or ✨2x card in your deck!', '愚者百搭小丑', '牌组中每张封印或 ✨2x 牌，全局遗物倍率 +12%！'],
  ['hourglass_leverage', '⏳', 'rare', 'trickster', 520, 'Hourglass Leverage', 'Early Act cashouts earn +150% extra Speed Bonus cash!', '沙漏杠杆', '提前结算本幕，速通奖金额外 +150%！'],
  ['crossroads_oracle', '🧭', 'rare', 'trickster', 580, 'Crossroads Oracle', 'Crossroads turns pay +$450 × Act & upgrade 1 estate +1★', '路口神谕', '路口转向付 +$450 × 幕数 并使 1 处地产 +1★'],
  ['deck_alchemist', '🧪', 'rare', 'trickster', 600, 'Deck Alchemist Vial', '+1 Hand Size & +1 Discard/Act; bonus cash per Major Arcana held', '牌组炼金瓶', '手牌上限 +1、每幕弃牌 +1；按持有的大阿卡纳数给予奖金'],
  ['golden_ratio_spiral', '🌀', 'legendary', 'trickster', 1100, 'Golden Ratio Spiral', 'Every 5th card played triggers a ×2.5 Golden Ratio Relic surge!', '黄金比例螺旋', '每第 5 张牌触发 ×2.5 黄金比例遗物暴涨！'],
  ['infinity_ticker_tape', '♾️', 'legendary', 'trickster', 1250, 'Infinity Ticker Tape', 'Endless relic: compounds ×1.25 global Relic multiplier per Endless Act!', '无限行情纸带', '无尽遗物：每个无尽幕全局遗物倍率复利 ×1.25！'],
];

export const RELICS: readonly Relic[] = ROWS.map(([id, icon, rarity, archetype, price, nameEn, descEn, nameZh, descZh]) => ({
  id, icon, rarity, archetype, price, nameZh, nameEn, descZh, descEn,
}));

const BY_ID = new Map(RELICS.map((r) => [r.id, r] as const));

export function getRelic(id: string): Relic | undefined {
  return BY_ID.get(id);
}

export function isRelicId(id: string): boolean {
  return BY_ID.has(id);
}
