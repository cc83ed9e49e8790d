// The 28 achievements, in codex order.

export interface AchievementEntry {
  id: string;
  icon: string;
  nameEn: string;
  descEn: string;
  nameZh: string;
  descZh: string;
}

const e = (id: string, icon: string, nameEn: string, descEn: string, nameZh: string, descZh: string): AchievementEntry =>
  ({ id, icon, nameEn, descEn, nameZh, descZh });

export const ACHIEVEMENTS: readonly AchievementEntry[] = [
  e('first_act_clear', '🔔', 'Opening Bell', 'Clear Act 1 (Wall St. Loop)', '初出华尔街', '通过第 1 关【华尔街双环】'),
  e('boss_bankrupt', '💥', 'Liquidator', 'Bankrupt any Boss to $0 for an instant KO', '破产清算师', '将任意 Boss 现金打成 $0 直接击溃'),
  e('demo_clear', '🗽', 'Manhattan Sovereign', 'Conquer all 3 Manhattan Acts', '曼哈顿全制霸', '连续通关前 3 关曼哈顿三部曲'),
  e('world_tour_clear', '🌍', 'Global Arcana Emperor', 'Conquer all 8 Acts through Dubai Golden Bay!', '全球资本大帝', '打通全部 8 关并在迪拜黄金湾登顶！'),
  e('millionaire_run', '💰', 'Seven-Figure Surge', 'Reach $1,000,000 Net Worth in a single run', '百万美金风暴', '单局净资产突破 $1,000,000'),
  e('full_relic_rack', '🏆', 'Full Relic Rack', 'Equip all 5 Relic slots simultaneously', '满编华尔街', '同时装备满 5 件华尔街遗物'),
  e('minimalist_master', '✂️', 'Deck Sculptor', 'Shred 5 cards in the Black Market during a single run', '极简牌库宗师', '在黑市累计精简销毁 5 张塔罗牌'),
  e('prank_king', '📸', 'Tabloid Kingpin', 'Trigger 8 Prank Seals in a single run', '曼哈顿狗仔之王', '单局累计触发 8 次损招咒印'),
  e('speed_runner', '⚡', 'Flash Trader', 'Clear an Act with 5+ turns remaining', '华尔街闪击手', '剩余 ≥ 5 回合时提前达标通关'),
  e('golden_hand', '✨', 'Midas Touch', 'Imbue 3 permanent seals in the Black Market', '迈达斯之触', '在黑市累计为 3 张塔罗牌贴上永久咒印'),
  e('ascension_victor', '🔥', 'Ascension Victor', 'Win a run on Ascension 1 or higher', '高难操盘手', '在阶梯难度 A1 或以上完成通关'),
  e('all_decks_hero', '🃏', 'Four-Deck Master', 'Clear a run with all 4 core Starter Decks', '四象塔罗宗师', '用基础 4 套起手牌组各通关至少 1 次'),
  e('endless_act_10', '♾️', 'Endless Mogul', 'Reach Endless Mode Act 10!', '无尽华尔街大亨', '在无尽模式中打进第 10 关！'),
  e('endless_act_12', '🚀', 'Endless Legend', 'Reach Endless Mode Act 12 or beyond!', '无尽苍穹传奇', '在无尽模式中征服至第 12 关以上！'),
  e('ten_million_run', '🏦', 'Decamillionaire', 'Reach $10,000,000 Net Worth in a single run', '千万美金巨鳄', '单局净资产突破 $10,000,000'),
  e('billionaire_run', '💎', 'Billionaire Tycoon', 'Break $1,000,000,000 Net Worth in a single run!', '十亿美金帝国', '在无尽构筑中将单局净资产推至 $1,000,000,000！'),
  e('relic_collector_25', '📚', 'Relic Archivist', 'Discover 25 unique Relics in your Codex', '华尔街博物学家', '在图鉴中累计点亮 25 件不同遗物'),
  e('relic_collector_50', '🏛️', 'Grand Curator', 'Discover 50 unique Relics in your Codex', '大都会馆长', '在图鉴中累计点亮 50 件不同遗物'),
  e('ascension_8_clear', '👑', 'Inferno Sovereign', 'Conquer Ascension A8 (Wall St. Inferno)!', '华尔街炼狱大帝', '在最高阶梯难度 A8【华尔街炼狱】通关！'),
  e('all_8_decks_clear', '🌟', 'Grandmaster of Eight', 'Win a run with all 8 Starter Decks', '八大流派全制霸', '用全部 8 套起手塔罗牌组各通关至少 1 次'),
  e('tree_first_awakening', '🌳', 'First Sephirah Awakened', 'Illuminate your first Sephirah on the Tree of Life', '初识生命之树', '在卡巴拉生命之树中点亮首个精神质点'),
  e('tree_keter_crown', '👑', 'Crown of Keter', 'Illuminate Keter on the Tree of Life to unlock the 6th Relic Slot!', '王冠登顶·天人合一', '点亮生命之树顶冠【Keter】，解锁第 6 个圣物槽位！'),
  e('wonder_era_ascended', '🏛️', 'Architect of Wonders', 'Manifest all 5 Wonders of a Tarot Era in the Hall of World Wonders', '世界奇观显化者', '在世界奇观殿堂中完整显化一座塔罗时代的 5 座奇观'),
  e('monument_manifested', '🔮', 'Twin-Aspect Monument', 'Manifest a Wealth Monolith or Spirit Spire on the 3D board', '双相奇观觉醒', '在 3D 棋盘上显化一座财富丰碑或灵能圣塔奇观'),
  e('butterfly_chain_4', '🦋', 'Butterfly Arbitrageur', 'Detonate a 4+ hop Surreal Karma Cascade from a single Tarot shock!', '蝴蝶效应宗师', '用单张塔罗精神冲击引爆 4 连以上的超现实因果链！'),
  e('thought_internalized', '🧠', 'Inland Arcana Empire', 'Internalize a Surreal Philosophy in your Thought Cabinet', '思维阁悟道者', '在思维阁中成功内化 1 条超现实哲学思维改写本局规则'),
  e('signboard_alchemist', '🔤', 'Enter Wait: Wordplay Alchemist', 'Synthesize a Compound Surreal Clause via Split-Flap Wordplay Signboards', '输入等待·言灵炼金师', '通过言灵双关曲解引擎合成跨街区双关奇观（或单局曲解 3 块招牌）'),
  e('echo_codex_10', '📖', 'Surreal Echo Curator', 'Discover 10 unique Surreal Echoes in the Codex of Surreal Echoes', '超现实回响收藏家', '在《超现实回响图鉴》中累计点亮 10 种不同的化学与言灵回响'),
];

export const ACHIEVEMENTS_BY_ID: ReadonlyMap<string, AchievementEntry> = new Map(ACHIEVEMENTS.map((a) => [a.id, a]));

export function getAchievement(id: string): AchievementEntry | null {
  return ACHIEVEMENTS_BY_ID.get(id) ?? null;
}

/** Name shown for an entry: Chinese for zh, English otherwise. */
export function achievementName(entry: AchievementEntry, lang: string): string {
  return lang === 'zh' ? entry.nameZh : entry.nameEn;
}

export function achievementDescription(entry: AchievementEntry, lang: string): string {
  return lang === 'zh' ? entry.descZh : entry.descEn;
}
