// Prank logs and notes in Chinese, English, Russian and Spanish (the English wording is the reference).
export type Pick = (zh: string, en: string, ru?: string, es?: string) => string;

const n = (v: number) => Math.round(v).toLocaleString('en-US');

export function prankTexts(p: Pick) {
  return {
    affairShielded: (a: string, v: string, g: number) => p(
      `📸🛡️ [小报公关掩护] ${a} 爆出 ${v} 的游艇亲吻镜头丑闻！击碎 1 🛡️ 并收下 +$${n(g)} 封口费！`,
      `📸🛡️ [Tabloid PR Cover-Up] ${a} leaked ${v}'s yacht Kiss-Cam scandal! Shattered 1 🛡️ & pocketed +$${n(g)} hush money!`,
      `📸🛡️ [Прикрытие таблоида] ${a} слил скандал ${v} с поцелуем на яхте! Разбит 1 🛡️, получено +$${n(g)} за молчание!`,
      `📸🛡️ [Encubrimiento de prensa] ¡${a} filtró el escándalo del yate de ${v}! ¡Rompió 1 🛡️ y se embolsó +$${n(g)}!`),
    affairExposed: (a: string, v: string, s: number) => p(
      `📸💔 [绯闻登上大屏！] ${a} 在时代广场曝光了 ${v} 的秘密游艇恋情，收下 +$${n(s)} 封口费！`,
      `📸💔 [Affair Exposed on Jumbotron!] ${a} blasted ${v}'s secret yacht affair on Times Square & collected +$${n(s)} hush money!`,
      `📸💔 [Роман на большом экране!] ${a} показал тайный роман ${v} на Таймс-сквер и получил +$${n(s)}!`,
      `📸💔 [¡Affaire en la pantalla gigante!] ¡${a} expuso el affaire secreto de ${v} en Times Square y cobró +$${n(s)}!`),
    irsShielded: (a: string, v: string, g: number) => p(
      `🕵️🛡️ [离岸护盾] ${a} 向税务局举报 ${v}，击碎 1 🛡️，获得 +$${n(g)} 举报奖金！`,
      `🕵️🛡️ [Offshore Shield] ${a} tipped the IRS on ${v}, cracking 1 🛡️ for a +$${n(g)} whistleblower reward!`,
      `🕵️🛡️ [Офшорный щит] ${a} донёс на ${v}, расколов 1 🛡️ ради награды +$${n(g)}!`,
      `🕵️🛡️ [Escudo offshore] ¡${a} delató a ${v} ante Hacienda, rompiendo 1 🛡️ por +$${n(g)}!`),
    irsAudit: (a: string, v: string, s: number) => p(
      `🕵️🚨 [税务烫手山芋审计！] ${a} 举报 ${v}，获得 +$${n(s)} 赏金！${v} 每走一步都漏律师费，除非超过对手甩掉审计！`,
      `🕵️🚨 [IRS Hot-Potato Audit!] ${a} snitched on ${v} for +$${n(s)} bounty! ${v} leaks lawyer fees every step unless they pass a rival to dump the audit!`,
      `🕵️🚨 [Налоговая проверка!] ${a} сдал ${v} за +$${n(s)}! ${v} теряет деньги на юристов каждый шаг, пока не обгонит соперника!`,
      `🕵️🚨 [¡Auditoría patata caliente!] ¡${a} delató a ${v} por +$${n(s)}! ¡${v} pierde honorarios a cada paso salvo que adelante a un rival!`),
    bananaPlanted: (a: string, sp: string) => p(
      `🍌✨ [香蕉陷阱] ${a} 在 [${sp}] 丢下 24K 金香蕉皮！下一个对手将滑出 2 格并撒出现金！`,
      `🍌✨ [Banana Booby-Trap] ${a} dropped a 24K Golden Banana Peel on [${sp}]! Next rival slips 2 tiles forward & spills cash!`,
      `🍌✨ [Банановая ловушка] ${a} бросил 24K кожуру на [${sp}]! Следующий соперник проскользит на 2 клетки и рассыплет деньги!`,
      `🍌✨ [Trampa de plátano] ¡${a} tiró una cáscara 24K en [${sp}]! ¡El próximo rival resbala 2 casillas y suelta dinero!`),
    detourPlanted: (a: string, sp: string) => p(
      `🚧🔄 [假绕行牌] ${a} 在 [${sp}] 竖起假的贵宾绕行牌！下一个对手将掉头后退 2 格！`,
      `🚧🔄 [Fake Detour Sign] ${a} planted a bogus VIP Detour Sign at [${sp}]! Next rival U-turns 2 tiles backwards!`,
      `🚧🔄 [Фальшивый объезд] ${a} поставил ложный знак объезда на [${sp}]! Следующий соперник откатится на 2 клетки!`,
      `🚧🔄 [Desvío falso] ¡${a} puso una señal falsa en [${sp}]! ¡El próximo rival retrocede 2 casillas!`),
    peelNote: (sp: string) => p(`🍌 香蕉皮 @ ${sp}`, `🍌 Peel Set @ ${sp}`, `🍌 Кожура @ ${sp}`, `🍌 Cáscara @ ${sp}`),
    detourNote: (sp: string) => p(`🚧 绕行 @ ${sp}`, `🚧 Detour @ ${sp}`, `🚧 Объезд @ ${sp}`, `🚧 Desvío @ ${sp}`),
    raccoonTrunk: (a: string, v: string, amt: number) => p(
      `🦝🍌 [浣熊后备箱劫案！] 还没有对手大楼，${a} 的浣熊洗劫了 ${v} 的豪车后备箱 +$${n(amt)}，还丢下一块香蕉皮！`,
      `🦝🍌 [Raccoon Trunk Heist!] No rival towers yet, so ${a}'s raccoons raided ${v}'s limo trunk for +$${n(amt)} & dropped a banana peel!`,
      `🦝🍌 [Енотов налёт на багажник!] Башен ещё нет, и еноты ${a} обчистили лимузин ${v} на +$${n(amt)} и бросили кожуру!`,
      `🦝🍌 [¡Atraco al maletero!] Aún sin torres rivales, los mapaches de ${a} saquearon la limusina de ${v} por +$${n(amt)} y dejaron una cáscara!`),
    raccoonShield: (a: string, sp: string, h: string, g: number) => p(
      `🦝🛡️ [塔罗浣熊破盾！] ${a} 的浣熊突袭 [${sp}]，击碎 ${h} 的 🛡️，获得 +$${n(g)}！`,
      `🦝🛡️ [Tarot Raccoon Shield-Break!] ${a}'s raccoons raided [${sp}], cracking ${h}'s 🛡️ for +$${n(g)}!`,
      `🦝🛡️ [Еноты ломают щит!] Еноты ${a} налетели на [${sp}], расколов 🛡️ ${h} ради +$${n(g)}!`,
      `🦝🛡️ [¡Mapaches rompe-escudos!] ¡Los mapaches de ${a} asaltaron [${sp}] y rompieron el 🛡️ de ${h} por +$${n(g)}!`),
    raccoonRaid: (a: string, sp: string, g: number) => p(
      `🦝💥 [塔罗浣熊突袭！] ${a} 派浣熊闯入 [${sp}]，降 1 级，劫得 +$${n(g)}，还留下一块 24K 香蕉皮！`,
      `🦝💥 [Tarot Raccoon Raid!] ${a} sent raccoons into [${sp}], dropping -1 Lv, looting +$${n(g)} & leaving a 24K banana peel!`,
      `🦝💥 [Набег енотов!] ${a} запустил енотов в [${sp}]: -1 ур., добыча +$${n(g)} и 24K кожура!`,
      `🦝💥 [¡Asalto de mapaches!] ¡${a} mandó mapaches a [${sp}]: -1 nv., botín +$${n(g)} y una cáscara 24K!`),
    chaosBox: (pl: string, card: string, label: string) => p(
      `🃏🎲 [塔罗混沌盒开启！] ${pl} 打出 [${card}]，抽中 [${label}]！`,
      `🃏🎲 [Tarot Chaos Box Opened!] ${pl} played [${card}] and rolled [${label}]!`,
      `🃏🎲 [Ящик хаоса открыт!] ${pl} сыграл [${card}] и выпало [${label}]!`,
      `🃏🎲 [¡Caja del caos abierta!] ¡${pl} jugó [${card}] y salió [${label}]!`),
    chaosLabel: (roll: string) => ({
      double_banana: p('🍌🍌 双份 24K 香蕉皮', '🍌🍌 Twin 24K Banana Peels', '🍌🍌 Две 24K кожуры', '🍌🍌 Dos cáscaras 24K'),
      affair: p('📸 大屏绯闻丑闻', '📸 Jumbotron Affair Scandal', '📸 Скандал на большом экране', '📸 Escándalo en pantalla gigante'),
      irs: p('🕵️ 税务烫手山芋审计', '🕵️ IRS Hot-Potato Audit', '🕵️ Налоговая проверка', '🕵️ Auditoría patata caliente'),
      raccoon: p('🦝 浣熊大楼突袭', '🦝 Raccoon Tower Raid', '🦝 Набег енотов на башню', '🦝 Asalto de mapaches a la torre'),
    } as Record<string, string>)[roll] ?? roll,
    prankCard: (icon: string, pl: string, card: string, tag: string) => p(
      `🃏${icon} [塔罗恶作剧牌] ${pl} 打出 [${card}] -> 触发 [${tag}]！`,
      `🃏${icon} [Tarot Prank Card] ${pl} played [${card}] -> triggered [${tag}]!`,
      `🃏${icon} [Карта-розыгрыш] ${pl} сыграл [${card}] -> сработало [${tag}]!`,
      `🃏${icon} [Carta de broma] ¡${pl} jugó [${card}] -> activó [${tag}]!`),
    auditDumped: (pl: string, o: string) => p(
      `🕵️🔥 [审计甩锅！] ${pl} 超过 ${o}，把税务审计员直接甩给了他们！`,
      `🕵️🔥 [IRS Audit Dumped!] ${pl} sped past ${o} and passed the IRS auditor straight onto them!`,
      `🕵️🔥 [Проверка сброшена!] ${pl} обогнал ${o} и передал ему налогового инспектора!`,
      `🕵️🔥 [¡Auditoría endosada!] ¡${pl} adelantó a ${o} y le pasó el auditor de Hacienda!`),
    auditLeak: (pl: string, amt: number, steps: number, to: string) => p(
      `🧾 [审计漏财] ${pl} 走了 ${steps} 步，漏掉 -$${n(amt)} 律师费（付给举报人 ${to}）！`,
      `🧾 [Audit Leak] ${pl} leaked -$${n(amt)} in lawyer fees over ${steps} steps (paid to whistleblower ${to})!`,
      `🧾 [Утечка] ${pl} потерял -$${n(amt)} на юристов за ${steps} шагов (получил осведомитель ${to})!`,
      `🧾 [Fuga de auditoría] ¡${pl} perdió -$${n(amt)} en abogados en ${steps} pasos (para el soplón ${to})!`),
    rival: () => p('对手', 'rival', 'соперник', 'rival'),
    coins: (pl: string, amt: number, sp: string) => p(
      `💰✨ [街头免费战利品！] ${pl} 在 [${sp}] 捡到 +$${n(amt)} 散落的硬币！`,
      `💰✨ [Free Street Loot!] ${pl} scooped up +$${n(amt)} in spilled coins left on [${sp}]!`,
      `💰✨ [Уличная добыча!] ${pl} подобрал +$${n(amt)} рассыпанных монет на [${sp}]!`,
      `💰✨ [¡Botín callejero!] ¡${pl} recogió +$${n(amt)} en monedas tiradas en [${sp}]!`),
    slipped: (pl: string, sp: string, rest: number) => p(
      `🍌💥 [踩中金香蕉皮！] ${pl} 在 [${sp}] 滑出 2 格，撒了 $${n(rest)} 硬币在人行道上！`,
      `🍌💥 [Slipped on Golden Peel!] ${pl} spun out 2 tiles forward from [${sp}] & spilled $${n(rest)} in coins on the pavement!`,
      `🍌💥 [Поскользнулся на кожуре!] ${pl} унесло на 2 клетки с [${sp}], и $${n(rest)} монетами рассыпались по тротуару!`,
      `🍌💥 [¡Resbalón en la cáscara!] ¡${pl} salió girando 2 casillas desde [${sp}] y tiró $${n(rest)} en monedas!`),
    detoured: (pl: string, sp: string) => p(
      `🚧🔄 [被假绕行骗了！] ${pl} 在 [${sp}] 猛踩倒挡，后退滑了 2 格！`,
      `🚧🔄 [Bamboozled by Fake Detour!] ${pl} slammed reverse at [${sp}] and skidded 2 tiles backwards!`,
      `🚧🔄 [Обманут объездом!] ${pl} дал задний ход на [${sp}] и откатился на 2 клетки!`,
      `🚧🔄 [¡Engañado por el desvío!] ¡${pl} metió reversa en [${sp}] y patinó 2 casillas atrás!`),
  };
}
