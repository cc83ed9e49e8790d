// The surreal layer's vocabulary: anomaly states, wordplay signifiers, compound clauses, voices, thoughts
// and echoes. English texts are the reference; Chinese, Russian and Spanish are display translations.

/** A display text in the four languages. */
export interface Texts4 { zh: string; en: string; ru: string; es: string }
const t = (en: string, zh: string, ru: string, es: string): Texts4 => ({ en, zh, ru, es });

export type AnomalyId = 'velvet_hype' | 'tulip_bubble' | 'ego_leverage' | 'godfather_favor' | 'deja_vu_loop' | 'mirage_twin'
  | 'urban_legend' | 'desire_well' | 'sovereign_enclave' | 'omen_seal';

export interface AnomalyDef {
  id: AnomalyId;
  icon: string;
  name: Texts4;
  short: Texts4;
  isSurrealAnomaly: boolean;
  description: Texts4;
  colour: string;
  badgeStyle: 'soft' | 'glow';
}

export const ANOMALIES: readonly AnomalyDef[] = [
  { id: 'velvet_hype', icon: '🎟️', isSurrealAnomaly: false, colour: '#f472b6', badgeStyle: 'soft',
    name: t('Velvet Hype', '天鹅绒热潮', 'Бархатный ажиотаж', 'Furor de terciopelo'), short: t('FOMO Line', '错失恐惧队', 'Очередь FOMO', 'Fila FOMO'),
    description: t('Invite-only velvet rope: passersby stop out of FOMO, multiplying visit tolls per stack.',
      '仅限邀请的天鹅绒围绳：路人怕错过而驻足，每层叠加成倍提高来访过路费。',
      'Бархатный канат по приглашениям: прохожие останавливаются из страха упустить, умножая плату за визит с каждым слоем.',
      'Cordón de terciopelo solo con invitación: los transeúntes se detienen por FOMO y multiplican el peaje por capa.') },
  { id: 'tulip_bubble', icon: '🌷', isSurrealAnomaly: false, colour: '#fb7185', badgeStyle: 'soft',
    name: t('Tulip Bubble', '郁金香泡沫', 'Тюльпанный пузырь', 'Burbuja de tulipanes'), short: t('Bubble', '泡沫', 'Пузырь', 'Burbuja'),
    description: t('Unbacked hype valuation: inflates via street gossip; Anchor into real levels or Dissect to short & pop!',
      '毫无支撑的炒作估值：靠街头八卦膨胀；用锚定化为真实等级，或用剖析做空戳破！',
      'Оценка без опоры: раздувается сплетнями; закрепите в реальные уровни или вскройте, чтобы зашортить и лопнуть!',
      'Valoración sin respaldo: se infla con chismes; ¡ánclala en niveles reales o disecciónala para vender en corto y reventarla!') },
  { id: 'ego_leverage', icon: '🥂', isSurrealAnomaly: false, colour: '#fbbf24', badgeStyle: 'soft',
    name: t('Ego Leverage', '面子杠杆', 'Рычаг самолюбия', 'Apalancamiento del ego'), short: t('Overleveraged', '过度杠杆', 'Перегружен', 'Sobreapalancado'),
    description: t('Burned liquid cash keeping up appearances; vulnerable to immediate Margin Call foreclosure.',
      '为撑面子烧光了现金；随时可能被追加保证金强制平仓。',
      'Сжёг наличные ради видимости; уязвим к немедленному маржин-коллу.',
      'Quemó liquidez para aparentar; vulnerable a una ejecución inmediata por llamada de margen.') },
  { id: 'godfather_favor', icon: '🥃', isSurrealAnomaly: false, colour: '#a16207', badgeStyle: 'soft',
    name: t('Godfather Favor', '教父人情', 'Услуга крёстного отца', 'Favor del padrino'), short: t('Favor Tab', '人情账', 'Счёт услуг', 'Cuenta de favores'),
    description: t('"Compliments of the house": garnishes future salary & rent; 3 stacks convert into property equity!',
      '“本店招待”：扣押未来薪水与租金；叠满 3 层即转为地产股权！',
      '«За счёт заведения»: удерживает будущую зарплату и аренду; 3 слоя превращаются в долю в недвижимости!',
      '"Invita la casa": embarga sueldo y renta futuros; ¡3 capas se convierten en participación inmobiliaria!') },
  { id: 'deja_vu_loop', icon: '🌫️', isSurrealAnomaly: true, colour: '#94a3b8', badgeStyle: 'glow',
    name: t('Déjà Vu Loop', '既视感回环', 'Петля дежавю', 'Bucle de déjà vu'), short: t('Déjà Vu ×2', '既视感 ×2', 'Дежавю ×2', 'Déjà vu ×2'),
    description: t('Time knots here: visitors swear they were just here, replaying bills and shocks a second time!',
      '时间在此打结：来访者发誓刚来过，账单与冲击再重演一遍！',
      'Здесь время завязано узлом: гости клянутся, что только что были тут, и счета со встрясками повторяются!',
      'El tiempo se anuda aquí: los visitantes juran que acaban de estar, ¡y facturas y sacudidas se repiten!') },
  { id: 'mirage_twin', icon: '🎭', isSurrealAnomaly: true, colour: '#c084fc', badgeStyle: 'glow',
    name: t('Mirage Twin', '海市蜃楼双生', 'Мираж-близнец', 'Gemelo espejismo'), short: t('Mirage', '蜃景', 'Мираж', 'Espejismo'),
    description: t('Magritte illusion: projects the skyline of your grandest landmark across the board.',
      '超现实错觉：把你最宏伟地标的天际线投映到棋盘另一端。',
      'Сюрреалистическая иллюзия: проецирует силуэт вашего главного ориентира через всё поле.',
      'Ilusión surrealista: proyecta el perfil de tu mayor hito al otro lado del tablero.') },
  { id: 'urban_legend', icon: '🕳️', isSurrealAnomaly: true, colour: '#6366f1', badgeStyle: 'glow',
    name: t('Urban Legend', '都市传说', 'Городская легенда', 'Leyenda urbana'), short: t('Legend', '传说', 'Легенда', 'Leyenda'),
    description: t('Grows stronger each turn left unvisited; collapses into a surreal jackpot & Arcana Dust upon entry!',
      '无人造访时逐回合增强；一旦踏入便坍缩成超现实大奖与奥秘之尘！',
      'Крепнет с каждым ходом без гостей; при входе рушится в сюрреалистический джекпот и пыль арканы!',
      'Crece cada turno sin visitas; ¡al entrar colapsa en un premio surrealista y polvo arcano!') },
  { id: 'desire_well', icon: '🧲', isSurrealAnomaly: true, colour: '#22d3ee', badgeStyle: 'glow',
    name: t('Desire Well', '欲望之井', 'Колодец желаний', 'Pozo del deseo'), short: t('Gravity Well', '引力井', 'Гравитация', 'Pozo gravitatorio'),
    description: t('Bends street geometry: rivals landing within 2 tiles drift irresistibly into this shop.',
      '扭曲街道几何：落在 2 格内的对手会不由自主地飘进这家店。',
      'Искривляет улицы: соперники в пределах 2 клеток неудержимо дрейфуют в эту лавку.',
      'Curva la geometría: los rivales a 2 casillas derivan sin remedio hacia esta tienda.') },
  { id: 'sovereign_enclave', icon: '👑', isSurrealAnomaly: true, colour: '#facc15', badgeStyle: 'glow',
    name: t('Sovereign Enclave', '主权飞地', 'Суверенный анклав', 'Enclave soberano'), short: t('Enclave', '飞地', 'Анклав', 'Enclave'),
    description: t('Secedes from municipal logic: penalties invert into dividends and landmarks gain sovereign immunity.',
      '脱离市政逻辑：罚款反转为分红，地标获得主权豁免。',
      'Выходит из городской логики: штрафы становятся дивидендами, ориентиры получают суверенный иммунитет.',
      'Se separa de la lógica municipal: las multas se vuelven dividendos y los hitos ganan inmunidad soberana.') },
  { id: 'omen_seal', icon: '⚖️', isSurrealAnomaly: true, colour: '#f97316', badgeStyle: 'glow',
    name: t('Omen Seal', '预兆封印', 'Печать знамения', 'Sello del presagio'), short: t('Omen Flag', '预兆旗', 'Флаг знамения', 'Bandera de presagio'),
    description: t('Self-fulfilling prophecy: when a bill or crunch hits, Fate cashes out a massive omen settlement!',
      '自我实现的预言：账单或危机一来，命运就兑付一笔巨额预兆赔偿！',
      'Самосбывающееся пророчество: когда приходит счёт или кризис, судьба выплачивает огромное возмещение!',
      'Profecía autocumplida: cuando llega una factura o crisis, ¡el destino paga una enorme liquidación!') },
];

export type SignifierId = 'enter_wait' | 'liquid_assets' | 'asset_freeze' | 'fine_parking' | 'net_prophet' | 'selling_short'
  | 'shell_company' | 'compound_interest' | 'floating_rate' | 'good_deed' | 'silent_partner' | 'board_bored';

export interface SignifierDef {
  id: SignifierId;
  icon: string;
  plain: Texts4;
  twisted: Texts4;
  effect: Texts4;
  pivotWords: [string, string];
}

const sig = (id: SignifierId, icon: string, plain: Texts4, twisted: Texts4, effect: Texts4, pivotWords: [string, string]): SignifierDef =>
  ({ id, icon, plain, twisted, effect, pivotWords });

/** The signboards, in the order their numbers index. */
export const SIGNIFIERS: readonly SignifierDef[] = [
  sig('enter_wait', '🏃', t('ENTER [WEIGHT]', '进入 [称重]', 'ВХОД [ВЕС]', 'ENTRA [PESO]'), t('ENTER [WAIT]', '进入 [等待]', 'ВХОД [ЖДИ]', 'ENTRA [ESPERA]'),
    t('Rivals stepping here run in place for 0 movement next turn & pay cardio dues', '踏上此处的对手下回合原地跑步、移动 0 格并缴纳有氧费',
      'Соперники здесь бегут на месте — 0 шагов в следующий ход — и платят за кардио', 'Los rivales que pisan aquí corren en el sitio: 0 pasos el próximo turno y pagan cuota de cardio'), ['WEIGHT', 'WAIT']),
  sig('liquid_assets', '💧', t('[LIQUID] ASSETS', '[流动] 资产', '[ЛИКВИДНЫЕ] АКТИВЫ', 'ACTIVOS [LÍQUIDOS]'), t('[MELTING] LIQUID', '[融化] 液体', '[ТАЮЩАЯ] ЖИДКОСТЬ', 'LÍQUIDO [DERRETIDO]'),
    t('Adjacent rival estates literally melt 18% value downhill into your coffers', '相邻对手地产真的融化 18% 价值，顺坡流进你的金库',
      'Соседние владения соперников буквально стекают 18% стоимости в вашу казну', 'Las fincas rivales vecinas derriten un 18% de su valor cuesta abajo hacia tus arcas'), ['LIQUID', 'MELTING']),
  sig('asset_freeze', '🧊', t('ASSET [FREEZE]', '资产 [冻结]', 'ЗАМОРОЗКА [АКТИВОВ]', '[CONGELACIÓN] DE ACTIVOS'), t('[BLACK ICE] RINK', '[黑冰] 溜冰场', 'КАТОК [ГОЛОЛЁД]', 'PISTA DE [HIELO NEGRO]'),
    t('Rivals skidding onto this frozen legal clause slide +1 tile into the next toll', '滑上这条冻结条款的对手再滑 +1 格，撞进下一个收费口',
      'Соперники, заехавшие на эту замороженную статью, скользят на +1 клетку к следующему сбору', 'Los rivales que patinan sobre esta cláusula congelada se deslizan +1 casilla al siguiente peaje'), ['FREEZE', 'BLACK ICE']),
  sig('fine_parking', '🅿️', t('[FINE] FOR PARKING', '停车 [罚款]', '[ШТРАФ] ЗА ПАРКОВКУ', '[MULTA] POR APARCAR'), t('[SPLENDID!] PARKING', '[好极了！] 停车', '[ПРЕКРАСНАЯ!] ПАРКОВКА', 'APARCAMIENTO [¡ESPLÉNDIDO!]'),
    t('Inverts penalty polarity (-1 ➔ +1): parking fines become municipal elegance grants', '反转罚款极性（-1 ➔ +1）：停车罚单变成市政优雅补贴',
      'Меняет знак штрафа (-1 ➔ +1): штрафы за парковку становятся грантами за элегантность', 'Invierte la polaridad (-1 ➔ +1): las multas se vuelven subvenciones a la elegancia'), ['FINE', 'SPLENDID']),
  sig('net_prophet', '🔮', t('NET [PROFIT]', '净 [利润]', 'ЧИСТАЯ [ПРИБЫЛЬ]', '[BENEFICIO] NETO'), t('NET [PROPHET]', '净 [先知]', 'ЧИСТЫЙ [ПРОРОК]', '[PROFETA] NETO'),
    t('Yields gild your top Tarot card ✨2x and hang an Omen Seal over the richest rival', '收益把你牌顶的塔罗牌镀成 ✨2x，并在最富对手头上挂预兆封印',
      'Доход золотит верхнюю карту Таро ✨2x и вешает печать знамения над богатейшим соперником', 'Los rendimientos doran tu carta superior ✨2x y cuelgan un sello de presagio sobre el rival más rico'), ['PROFIT', 'PROPHET']),
  sig('selling_short', '✂️', t('SELLING [SHORT]', '卖 [空]', 'ПРОДАЖА [В ШОРТ]', 'VENTA [EN CORTO]'), t('LEGS [SHORTENED]', '腿 [变短]', 'НОГИ [УКОРОЧЕНЫ]', 'PIERNAS [ACORTADAS]'),
    t('Compresses rival step distance by 50% next turn so they fall short of Start', '下回合把对手步距压缩 50%，让他们走不到起点',
      'Сжимает шаг соперников на 50% в следующий ход, и они не дотягивают до Старта', 'Reduce un 50% los pasos del rival el próximo turno para que no lleguen a la salida'), ['SHORT', 'SHORTENED']),
  sig('shell_company', '🐚', t('[SHELL] COMPANY', '[空壳] 公司', '[ПОДСТАВНАЯ] КОМПАНИЯ', 'EMPRESA [PANTALLA]'), t('[SEASHELL] ECHO', '[海螺] 回声', 'ЭХО [РАКУШКИ]', 'ECO DE [CARACOLA]'),
    t('Echoes 35% of high-roller tolls paid anywhere on the board straight to you', '把棋盘上任何地方支付的大额过路费 35% 回响给你',
      'Отражает вам 35% крупных сборов, уплаченных в любом месте поля', 'Te devuelve en eco el 35% de los grandes peajes pagados en cualquier parte'), ['SHELL', 'SEASHELL']),
  sig('compound_interest', '🧲', t('COMPOUND [INTEREST]', '复利 [利息]', 'СЛОЖНЫЙ [ПРОЦЕНТ]', '[INTERÉS] COMPUESTO'), t('[CURIOSITY] MAGNET', '[好奇心] 磁铁', 'МАГНИТ [ЛЮБОПЫТСТВА]', 'IMÁN DE [CURIOSIDAD]'),
    t('Converts financial interest into sheer nosiness, pulling passersby in for paid gawking', '把金融利息变成纯粹的八卦心，吸引路人付费围观',
      'Превращает проценты в чистое любопытство, затягивая прохожих поглазеть за деньги', 'Convierte el interés financiero en pura curiosidad y atrae mirones de pago'), ['INTEREST', 'CURIOSITY']),
  sig('floating_rate', '🎈', t('[FLOATING] RATE', '[浮动] 利率', '[ПЛАВАЮЩАЯ] СТАВКА', 'TIPO [FLOTANTE]'), t('[LEVITATING] TOWER', '[悬浮] 高楼', '[ПАРЯЩАЯ] БАШНЯ', 'TORRE [LEVITANTE]'),
    t('Building levitates 5m up: broke pawns duck free while rich tycoons bonk for 2.2x toll', '大楼悬浮 5 米：穷棋子免费钻过，富豪撞头付 2.2 倍过路费',
      'Здание парит в 5 м: бедные проходят даром, богачи бьются головой и платят 2.2x', 'El edificio levita 5 m: los pobres pasan gratis y los ricos se golpean y pagan 2,2x'), ['FLOATING', 'LEVITATING']),
  sig('good_deed', '📜', t('TITLE [DEED]', '产权 [契据]', '[ДОКУМЕНТ] НА ПРАВО', '[ESCRITURA] DE PROPIEDAD'), t('GOOD [DEED] CHARITY', '善 [举] 慈善', 'ДОБРОЕ [ДЕЛО]', 'BUENA [OBRA]'),
    t('Property acquisitions & takeovers count as Good Deeds (-35% cost + charity tax rebate)', '购地与收购算作善举（成本 -35% 并享慈善退税）',
      'Покупки и захваты считаются добрыми делами (-35% цены и налоговый вычет)', 'Compras y absorciones cuentan como buenas obras (-35% de coste y deducción benéfica)'), ['DEED', 'DEED']),
  sig('silent_partner', '🤫', t('[SILENT] PARTNER', '[隐名] 合伙人', '[НЕГЛАСНЫЙ] ПАРТНЁР', 'SOCIO [CAPITALISTA]'), t('[MUTED] CO-OWNER', '[静音] 共有人', '[ЗАГЛУШЁННЫЙ] СОВЛАДЕЛЕЦ', 'COPROPIETARIO [SILENCIADO]'),
    t('Even if owned by a rival, they silently wire 50% of its revenue to your account', '即使归对手所有，他们也会悄悄把 50% 收入汇给你',
      'Даже если им владеет соперник, он молча переводит вам 50% дохода', 'Aunque sea de un rival, te transfiere en silencio el 50% de sus ingresos'), ['SILENT', 'MUTED']),
  sig('board_bored', '😴', t('[BOARD] ROOM', '[董事] 会议室', 'ЗАЛ [СОВЕТА]', 'SALA DE [JUNTAS]'), t('[BORED] YAWN ROOM', '[无聊] 哈欠室', 'ЗАЛ [СКУКИ]', 'SALA DE [BOSTEZOS]'),
    t('Lulls Bosses into a 90-slide PowerPoint coma, cracking shields & paying coffee stipends', '用 90 页幻灯片把老板催眠，击碎护盾并发放咖啡津贴',
      'Усыпляет боссов 90-слайдовой презентацией, ломая щиты и выплачивая кофейные', 'Sume a los jefes en un coma de 90 diapositivas, rompe escudos y paga el café'), ['BOARD', 'BORED']),
];

export type CompoundId = 'hamster_showcase' | 'glacier_amber' | 'prophet_conch' | 'sky_ice_slide' | 'charity_buyout' | 'bored_treadmill';

export interface CompoundDef { id: CompoundId; pair: [SignifierId, SignifierId]; echoId: string; icon: string; name: Texts4 }

export const COMPOUNDS: readonly CompoundDef[] = [
  { id: 'hamster_showcase', pair: ['enter_wait', 'compound_interest'], echoId: 'echo_wordplay_hamster', icon: '🐹',
    name: t('Glass-Box Hamster Exhibit', '玻璃箱仓鼠展', 'Хомяк в стеклянном кубе', 'Exhibición del hámster en vitrina') },
  { id: 'glacier_amber', pair: ['liquid_assets', 'asset_freeze'], echoId: 'echo_wordplay_amber', icon: '🧊',
    name: t('Frozen Bullion Amber', '冻结金条琥珀', 'Янтарь замороженных слитков', 'Ámbar de lingotes congelados') },
  { id: 'prophet_conch', pair: ['net_prophet', 'shell_company'], echoId: 'echo_wordplay_conch', icon: '🐚',
    name: t('Oracle Conch Broadcast', '神谕海螺广播', 'Вещание раковины-оракула', 'Transmisión de la caracola oráculo') },
  { id: 'sky_ice_slide', pair: ['asset_freeze', 'floating_rate'], echoId: 'echo_wordplay_skyslide', icon: '🎈',
    name: t('Stratosphere Ice Toboggan', '平流层冰滑道', 'Стратосферный ледяной жёлоб', 'Tobogán de hielo estratosférico') },
  { id: 'charity_buyout', pair: ['good_deed', 'silent_partner'], echoId: 'echo_wordplay_buyout', icon: '🤝',
    name: t('Philanthropic Silent Buyout', '慈善式隐名收购', 'Филантропический тихий выкуп', 'Compra silenciosa filantrópica') },
  { id: 'bored_treadmill', pair: ['enter_wait', 'board_bored'], echoId: 'echo_wordplay_perpetual', icon: '⏳',
    name: t('Perpetual Boredom Dynamo', '永动无聊发电机', 'Вечный генератор скуки', 'Dinamo del aburrimiento perpetuo') },
];

export type VoiceId = 'fever_pitch' | 'velvet_siren' | 'razor_logic' | 'gilded_hand' | 'inland_arcana';

export interface VoiceDef { id: VoiceId; icon: string; name: Texts4; accentClass: string }

export const VOICES: readonly VoiceDef[] = [
  { id: 'fever_pitch', icon: '🔥', accentClass: 'voice-wands', name: t('FEVER PITCH [Wands]', '狂热音高 [权杖]', 'ЛИХОРАДКА [Жезлы]', 'FIEBRE [Bastos]') },
  { id: 'velvet_siren', icon: '🏆', accentClass: 'voice-cups', name: t('VELVET SIREN [Cups]', '天鹅绒海妖 [圣杯]', 'БАРХАТНАЯ СИРЕНА [Кубки]', 'SIRENA DE TERCIOPELO [Copas]') },
  { id: 'razor_logic', icon: '⚔️', accentClass: 'voice-swords', name: t('RAZOR LOGIC [Swords]', '剃刀逻辑 [宝剑]', 'ЛЕЗВИЕ ЛОГИКИ [Мечи]', 'LÓGICA AFILADA [Espadas]') },
  { id: 'gilded_hand', icon: '🪙', accentClass: 'voice-pentacles', name: t('GILDED HAND [Pentacles]', '镀金之手 [星币]', 'ЗОЛОЧЁНАЯ РУКА [Пентакли]', 'MANO DORADA [Oros]') },
  { id: 'inland_arcana', icon: '👁️', accentClass: 'voice-surreal', name: t('INLAND ARCANA [Surreal]', '内陆奥秘 [超现实]', 'ВНУТРЕННИЙ АРКАН [Сюрреал]', 'ARCANO INTERIOR [Surreal]') },
];

export type ThoughtId = 'magritte_bowler' | 'schrodinger_insolvency' | 'mobius_accounting' | 'too_big_to_fail'
  | 'enter_wait_existentialism' | 'tulip_alchemy' | 'pavlov_velvet' | 'empty_chair_board' | 'inverted_gravity'
  | 'godfather_napkin' | 'dali_melting_watch' | 'inland_tycoon_empire';

export interface ThoughtDef { id: ThoughtId; icon: string; voice: VoiceId; name: Texts4; birthHint: Texts4; ponderTurns: number; bonus: Texts4 }

const th = (id: ThoughtId, icon: string, voice: VoiceId, name: Texts4, birthHint: Texts4, bonus: Texts4): ThoughtDef =>
  ({ id, icon, voice, name, birthHint, ponderTurns: 2, bonus });

export const THOUGHTS: readonly ThoughtDef[] = [
  th('magritte_bowler', '🎩', 'inland_arcana', t("Magritte's Bowler: Not an Empty Lot", '超现实圆顶礼帽：这不是空地', 'Котелок сюрреалиста: это не пустырь', 'El bombín surrealista: esto no es un solar'),
    t('Born when triggering a Mirage Twin or diagonal mirror shock', '触发海市蜃楼双生或对角镜像冲击时诞生', 'Рождается от миража-близнеца или диагонального зеркального удара', 'Nace al activar un gemelo espejismo o un choque de espejo diagonal'),
    t('Internalized: Mirage Twin & low-star estate yields +40%; mirror shocks plant double mirages!', '已内化：蜃景双生与低星地产收益 +40%；镜像冲击种下双重蜃景！', 'Усвоено: мираж и доход низкозвёздных владений +40%; зеркальные удары сажают двойные миражи!', 'Interiorizado: espejismos y fincas de pocas estrellas rinden +40%; ¡los choques espejo plantan espejismos dobles!')),
  th('schrodinger_insolvency', '📦', 'fever_pitch', t("Schrödinger's Insolvency", '薛定谔的破产', 'Банкротство Шрёдингера', 'La insolvencia de Schrödinger'),
    t('Born when experiencing low liquidity (<$900) or The Fool shock', '现金偏少（<$900）或愚者冲击时诞生', 'Рождается при низкой ликвидности (<$900) или ударе Шута', 'Nace con poca liquidez (<$900) o con el choque del Loco'),
    t('Internalized: While cash < $1,500, banks assume you are stealth royalty — cascade payouts ×1.45!', '已内化：现金 < $1,500 时银行以为你是隐形王室——连锁收益 ×1.45！', 'Усвоено: пока наличных < $1,500, банки считают вас тайной знатью — каскад ×1.45!', 'Interiorizado: con menos de $1,500 los bancos te creen realeza encubierta: ¡cascada ×1,45!')),
  th('mobius_accounting', '♾️', 'gilded_hand', t('Möbius Strip Accounting', '莫比乌斯环会计', 'Бухгалтерия ленты Мёбиуса', 'Contabilidad de Möbius'),
    t('Born when triggering a Déjà Vu Loop or Rank-8 echo shock', '触发既视感回环或 8 点回声冲击时诞生', 'Рождается от петли дежавю или удара-эха ранга 8', 'Nace al activar un bucle de déjà vu o el choque eco del rango 8'),
    t('Internalized: Every 3rd shock loops through yesterday, refunding +$380 × Act in temporal rebates!', '已内化：每第 3 次冲击穿回昨天，退还 +$380 × 幕数 时间回扣！', 'Усвоено: каждый 3-й удар проходит через вчера и возвращает +$380 × акт!', 'Interiorizado: cada 3.er choque pasa por ayer y reembolsa +$380 × acto!')),
  th('too_big_to_fail', '🏦', 'gilded_hand', t('Too Big To Fail Doctrine', '大而不倒主义', 'Доктрина «слишком большой, чтобы рухнуть»', 'Doctrina demasiado grande para caer'),
    t('Born when ≥2 Godfather Favors or Ego Leverage stacks exist on the board', '棋盘上有 ≥2 层教父人情或面子杠杆时诞生', 'Рождается, когда на поле ≥2 слоя услуг или рычага самолюбия', 'Nace cuando hay ≥2 capas de favores o apalancamiento en el tablero'),
    t('Internalized: Collect +$85 × Act systemic bailout per active Bubble, Favor, or Leverage on the board!', '已内化：棋盘上每个泡沫、人情或杠杆为你领 +$85 × 幕数 系统性救助！', 'Усвоено: +$85 × акт спасения за каждый пузырь, услугу или рычаг на поле!', 'Interiorizado: ¡+$85 × acto de rescate por cada burbuja, favor o apalancamiento!')),
  th('enter_wait_existentialism', '🏃', 'razor_logic', t('Treadmill Existentialism (Enter Wait)', '跑步机存在主义（进入等待）', 'Экзистенциализм беговой дорожки', 'Existencialismo de cinta (Entra espera)'),
    t('Born upon flipping any street signboard with the Lexical Alchemy Engine', '用词汇炼金引擎翻转任意街牌时诞生', 'Рождается при перевороте любой вывески лексической алхимией', 'Nace al voltear cualquier letrero con el motor de alquimia léxica'),
    t('Internalized: Twisted sign triggers & compass nudges pay +$260 × Act & grant +1 Lexical Charge/Act!', '已内化：扭转牌触发与命运微调支付 +$260 × 幕数，每幕 +1 词汇充能！', 'Усвоено: вывески и подталкивания платят +$260 × акт и +1 заряд за акт!', 'Interiorizado: letreros y empujones pagan +$260 × acto y +1 carga léxica por acto!')),
  th('tulip_alchemy', '🌷', 'razor_logic', t('Tulip Bulb Alchemy', '郁金香球茎炼金术', 'Алхимия луковиц тюльпана', 'Alquimia del bulbo de tulipán'),
    t('Born after inflating or popping a Tulip Bubble', '吹大或戳破郁金香泡沫后诞生', 'Рождается после раздувания или лопания тюльпанного пузыря', 'Nace tras inflar o reventar una burbuja de tulipanes'),
    t('Internalized: Popping or anchoring Tulip Bubbles pays +45% more and distills +2 ✨ Arcana Dust!', '已内化：戳破或锚定郁金香泡沫多付 +45%，并提炼 +2 ✨ 奥秘之尘！', 'Усвоено: лопнуть или закрепить пузырь даёт +45% и +2 ✨ пыли!', 'Interiorizado: reventar o anclar burbujas paga +45% y destila +2 ✨ polvo arcano!')),
  th('pavlov_velvet', '🎟️', 'velvet_siren', t("Pavlov's Velvet Rope", '巴甫洛夫的天鹅绒围绳', 'Бархатный канат Павлова', 'El cordón de Pávlov'),
    t('Born after igniting Velvet Hype or a Desire Well', '点燃天鹅绒热潮或欲望之井后诞生', 'Рождается после бархатного ажиотажа или колодца желаний', 'Nace tras encender un furor de terciopelo o un pozo del deseo'),
    t('Internalized: Velvet Hype & Desire Wells pull from +1 tile away and pay ×1.45 FOMO premiums!', '已内化：天鹅绒热潮与欲望之井多吸 1 格，并支付 ×1.45 错失恐惧溢价！', 'Усвоено: ажиотаж и колодцы тянут на 1 клетку дальше и платят ×1.45!', 'Interiorizado: furores y pozos atraen desde 1 casilla más y pagan ×1,45!')),
  th('empty_chair_board', '🕳️', 'inland_arcana', t('Empty-Chair Boardroom', '空椅子董事会', 'Совет пустых кресел', 'La junta de sillas vacías'),
    t('Born when Idle Vacancy breeds an Urban Legend or Hermit/Priestess plays', '闲置空缺孕育都市传说或打出隐士/女祭司时诞生', 'Рождается, когда пустота рождает легенду, или от Отшельника/Жрицы', 'Nace cuando el vacío engendra una leyenda o con el Ermitaño/la Sacerdotisa'),
    t('Internalized: Unvisited streets brew Urban Legends twice as fast and cash out at ×1.6!', '已内化：无人街道孕育都市传说快一倍，兑现 ×1.6！', 'Усвоено: пустые улицы рождают легенды вдвое быстрее и платят ×1.6!', 'Interiorizado: las calles vacías crían leyendas el doble de rápido y pagan ×1,6!')),
  th('inverted_gravity', '🙃', 'inland_arcana', t('Inverted Hanged-Man Gravity', '倒吊人逆重力', 'Перевёрнутая гравитация Повешенного', 'Gravedad invertida del Colgado'),
    t('Born after playing ≥2 Reversed Tarot cards or The Hanged Man', '打出 ≥2 张逆位塔罗或倒吊人后诞生', 'Рождается после ≥2 перевёрнутых карт или Повешенного', 'Nace tras jugar ≥2 cartas invertidas o el Colgado'),
    t('Internalized: 180° Reversed cards and low-step (1–3) cards gain ×1.4 Surreal Shock multiplier!', '已内化：180° 逆位牌与 1–3 步牌获得 ×1.4 超现实冲击倍率！', 'Усвоено: перевёрнутые и короткие (1–3) карты получают ×1.4 к удару!', 'Interiorizado: cartas invertidas y de 1–3 pasos ganan ×1,4 de choque surrealista!')),
  th('godfather_napkin', '🥃', 'gilded_hand', t("The Consigliere's Napkin", '军师的餐巾', 'Салфетка консильери', 'La servilleta del consigliere'),
    t('Born upon planting a Godfather Favor tab on a rival', '给对手记下教父人情账时诞生', 'Рождается, когда на сопернике повисает счёт услуг', 'Nace al anotar un favor del padrino a un rival'),
    t('Internalized: Godfather Favors garnish 65% of income and convert rival deeds at just 2 stacks!', '已内化：教父人情扣押 65% 收入，2 层即可转换对手地契！', 'Усвоено: услуги удерживают 65% дохода и забирают владения уже с 2 слоёв!', 'Interiorizado: los favores embargan el 65% y convierten escrituras con solo 2 capas!')),
  th('dali_melting_watch', '🫠', 'inland_arcana', t("Dalí's Melting Pocketwatch", '达利的融化怀表', 'Тающие часы сюрреалиста', 'El reloj derretido'),
    t('Born upon synthesizing a Compound Wordplay Clause or 4+ hop cascade', '合成复合文字游戏条款或 4 跳以上连锁时诞生', 'Рождается при составной игре слов или каскаде из 4+ шагов', 'Nace al sintetizar una cláusula compuesta o una cascada de 4+ saltos'),
    t('Internalized: All Twisted Signboards & Compound Clauses pay ×1.55 and propagate surreal states!', '已内化：所有扭转街牌与复合条款支付 ×1.55 并传播超现实状态！', 'Усвоено: все перевёрнутые вывески и составные статьи платят ×1.55!', 'Interiorizado: ¡letreros volteados y cláusulas pagan ×1,55 y propagan estados!')),
  th('inland_tycoon_empire', '🌌', 'inland_arcana', t('Inland Arcana Syndicate', '内陆奥秘财团', 'Синдикат внутреннего аркана', 'Sindicato del arcano interior'),
    t('Born after unleashing 2 Major Arcana cosmic shocks', '释放 2 次大阿卡纳宇宙冲击后诞生', 'Рождается после 2 космических ударов старших арканов', 'Nace tras desatar 2 choques cósmicos de arcanos mayores'),
    t('Internalized: Major Arcana shocks gain ×1.4 power and recharge +1 Lexical Prism charge!', '已内化：大阿卡纳冲击威力 ×1.4，并充能 +1 词汇棱镜！', 'Усвоено: удары старших арканов ×1.4 и +1 заряд лексической призмы!', 'Interiorizado: los choques mayores ganan ×1,4 y recargan +1 carga del prisma!')),
];

export type EchoCategory = 'chemistry' | 'major_law' | 'wordplay';

export interface EchoDef { id: string; category: EchoCategory; icon: string; name: Texts4; euphemismEn: string; euphemismZh: string }

const e = (id: string, category: EchoCategory, icon: string, name: Texts4, euphemismEn: string, euphemismZh: string): EchoDef =>
  ({ id, category, icon, name, euphemismEn, euphemismZh });

export const ECHOES: readonly EchoDef[] = [
  e('echo_fomo_stampede', 'chemistry', '🎟️', t('Velvet-Rope Stampede', '天鹅绒围绳踩踏', 'Давка у бархатного каната', 'Estampida del cordón'), 'A queue formed for the queue itself.', '人们为排队本身排起了队。'),
  e('echo_ego_margin_call', 'chemistry', '🥂', t('Joneses Margin Call', '攀比追加保证金', 'Маржин-колл соседей', 'Llamada de margen de los vecinos'), 'Appearances were maintained at a temporary loss of everything.', '面子保住了，代价是暂时失去一切。'),
  e('echo_tulip_short_pop', 'chemistry', '💥', t('Tulip Bubble Short-Pop', '郁金香泡沫做空爆破', 'Лопнувший тюльпанный пузырь', 'Estallido de la burbuja'), 'The flowers were reclassified as compost with excellent prospects.', '鲜花被重新归类为前景极佳的堆肥。'),
  e('echo_fake_it_make_it', 'chemistry', '🏛️', t('Fake It Till Concrete', '假戏真做到浇筑', 'Притворяйся до бетона', 'Finge hasta el hormigón'), 'The rumour has been poured into a foundation.', '传闻已经浇筑成地基。'),
  e('echo_godfather_equity', 'chemistry', '🥃', t('Godfather Equity Swap', '教父股权互换', 'Своп капитала крёстного', 'Permuta del padrino'), 'A small favour, repaid in deeds.', '一点小人情，用地契偿还。'),
  e('echo_deja_vu_double', 'chemistry', '🌫️', t('Déjà Vu Double-Swipe', '既视感双重刷卡', 'Двойное списание дежавю', 'Doble cobro de déjà vu'), 'The receipt printed itself twice out of habit.', '收据出于习惯打印了两次。'),
  e('echo_mirage_skyline', 'chemistry', '🎭', t('Magritte Mirage Toll', '超现实蜃景过路费', 'Плата за мираж', 'Peaje del espejismo'), 'This is not a skyline. It still charges admission.', '这不是天际线，但照样收门票。'),
  e('echo_legend_collapse', 'chemistry', '🕳️', t('Urban Legend Manifestation', '都市传说显形', 'Явление городской легенды', 'Manifestación de la leyenda'), 'Everyone heard about it, so it happened.', '人人都听说了，于是它就发生了。'),
  e('echo_desire_detour', 'chemistry', '🧲', t('Subconscious Detour', '潜意识绕行', 'Подсознательный объезд', 'Desvío subconsciente'), 'Pedestrians arrived where they secretly wanted to spend.', '行人到了他们暗自想花钱的地方。'),
  e('echo_omen_fulfilled', 'chemistry', '⚖️', t('Assisted Prophecy', '辅助预言', 'Сбывшееся знамение', 'Profecía asistida'), 'Fate was gently helped across the road.', '命运被轻轻扶过了马路。'),
  e('echo_enclave_rebate', 'chemistry', '👑', t('Sovereign Fine Inversion', '主权罚款反转', 'Суверенная инверсия штрафа', 'Inversión soberana de multas'), 'The fine was declared a gift to the state of you.', '罚款被宣布为献给“你国”的礼物。'),
  e('echo_major_fool_zero', 'major_law', '🃏', t('Fool’s Zero-Balance Privilege', '愚者零余额特权', 'Привилегия нулевого баланса Шута', 'Privilegio del saldo cero del Loco'), 'An empty wallet was mistaken for minimalism.', '空钱包被误认为是极简主义。'),
  e('echo_major_magician_rebrand', 'major_law', '🎩', t('Magician’s Rebranding', '魔术师的品牌重塑', 'Ребрендинг Мага', 'El rebranding del Mago'), 'The crisis now has a logo and a launch party.', '危机现在有了商标和发布派对。'),
  e('echo_major_wheel_shift', 'major_law', '🎡', t('Wheel’s Grand Rotation', '命运之轮大轮转', 'Великий оборот Колеса', 'La gran rotación de la Rueda'), 'Everything moved one door down, including the problems.', '一切都往隔壁挪了一户，包括麻烦。'),
  e('echo_major_hanged_invert', 'major_law', '🙃', t('Hanged Man’s Valuation Flip', '倒吊人估值翻转', 'Переворот оценки Повешенного', 'Inversión de valor del Colgado'), 'Seen upside down, the kiosk was a penthouse.', '倒过来看，报亭就是顶层公寓。'),
  e('echo_major_tower_minsky', 'major_law', '🗼', t('Tower Minsky Liquidation', '高塔明斯基清算', 'Ликвидация Башни', 'Liquidación de la Torre'), 'Stability produced instability, on schedule.', '稳定如期孕育了不稳定。'),
  e('echo_major_moon_sleepwalk', 'major_law', '🌙', t('Moonlit Somnambulism', '月下梦游', 'Лунный сомнамбулизм', 'Sonambulismo lunar'), 'Rivals paid museum prices in their sleep.', '对手在梦里付了博物馆票价。'),
  e('echo_major_world_symphony', 'major_law', '🌍', t('The World’s Surreal Symphony', '世界的超现实交响', 'Сюрреалистическая симфония Мира', 'La sinfonía surrealista del Mundo'), 'Every anomaly hummed the same invoice.', '每个异象都哼着同一张发票。'),
  e('echo_wordplay_hamster', 'wordplay', '🐹', t('Glass-Box Hamster Exhibit', '玻璃箱仓鼠展', 'Хомяк в стеклянном кубе', 'Exhibición del hámster'), 'The waiting room became an attraction with a gift shop.', '候客室变成了带礼品店的景点。'),
  e('echo_wordplay_amber', 'wordplay', '🧊', t('Frozen Bullion Amber', '冻结金条琥珀', 'Янтарь замороженных слитков', 'Ámbar de lingotes'), 'The assets were preserved for future generations of you.', '资产被封存留给未来的你们。'),
  e('echo_wordplay_conch', 'wordplay', '🐚', t('Oracle Conch Broadcast', '神谕海螺广播', 'Вещание раковины-оракула', 'Transmisión de la caracola'), 'Hold it to your ear and hear next quarter.', '贴近耳朵就能听见下个季度。'),
  e('echo_wordplay_skyslide', 'wordplay', '🎈', t('Stratosphere Ice Toboggan', '平流层冰滑道', 'Стратосферный ледяной жёлоб', 'Tobogán estratosférico'), 'The commute now includes altitude and regret.', '通勤现在包含海拔与后悔。'),
  e('echo_wordplay_buyout', 'wordplay', '🤝', t('Philanthropic Silent Buyout', '慈善式隐名收购', 'Филантропический тихий выкуп', 'Compra silenciosa filantrópica'), 'A generous gesture, notarised.', '一个慷慨的姿态，已公证。'),
  e('echo_wordplay_perpetual', 'wordplay', '⏳', t('Perpetual Boredom Dynamo', '永动无聊发电机', 'Вечный генератор скуки', 'Dinamo del aburrimiento'), 'The yawns now power the street lights.', '哈欠现在为路灯供电。'),
];

export const SIGN_ECHO_EUPHEMISM = { en: 'The letters rearranged themselves into a better deal.', zh: '字母自己重新排列成了更划算的交易。' };

export const getAnomaly = (id: string) => ANOMALIES.find((a) => a.id === id);
export const getSignifier = (id: string) => SIGNIFIERS.find((s) => s.id === id);
export const getThought = (id: string) => THOUGHTS.find((x) => x.id === id);
export const getEcho = (id: string) => ECHOES.find((x) => x.id === id);
export const getVoice = (id: string) => VOICES.find((v) => v.id === id);
