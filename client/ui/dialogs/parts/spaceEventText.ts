// Localized texts of a space event. The engine writes its stories in Chinese; other languages get a title,
// a description and an effect summary assembled from markers found in the engine's text.
import { localeState } from '../../i18n';

export interface SpaceEventView {
  title?: string;
  description?: string;
  rewardMoney?: number;
  themeId?: string;
  themeIcon?: string;
  effectSummary?: string;
  targetSpaceId?: string;
  poolBonus?: number;
  bonusShares?: number;
  rivalPlayerId?: string;
  stealAmount?: number;
  effects?: unknown[];
}

/** [Chinese marker, English, Russian, Spanish] */
type Row = readonly [string, string, string?, string?];

export const THEMES: Record<string, { icon: string; picture: string; title: string }> = {
  workplace_hustle: { icon: '☕', picture: 'prop_cozy_cafe.png', title: 'Wall St Coffee Break Jackpot' },
  street_foodie: { icon: '🍢', picture: 'prop_ramen_izakaya.png', title: 'Manhattan Pop-Up Viral Hit' },
  prank_neighbor: { icon: '🍌', picture: 'prop_arcade_kiosk.png', title: 'Street Twist & Equity Bonus' },
  livestream_meme: { icon: '📱', picture: 'prop_cinema_theater.png', title: 'Livestream Hype Surge' },
  neighborhood_drama: { icon: '🐕', picture: 'prop_jewelry_atelier.png', title: 'Avenue VIP Sponsorship' },
  lucky_koi: { icon: '🎰', picture: 'modern_luxury/prop_gold_vault.png', title: 'Golden Koi Founder Shares' },
  golden_hub: { icon: '🚇', picture: 'hub_grand_central.png', title: 'Golden Transit Hub Jackpot & Express' },
};

const TITLE_MARKERS: readonly Row[] = [
  ['走路太飘踩水坑', '📱 Early-Exit Karma Splash', '📱 Карма за ранний выход', '📱 Chapuzón kármico por salir antes'],
  ['截胡跑路封口费', '🍌 Ambushed Rival Cash-Out!', '🍌 Перехват сбежавшего соперника!', '🍌 ¡Emboscada al rival que cobraba!'],
  ['夜市带火', '🍢 Viral Pop-Up at {landmark}', '🍢 Вирусный поп-ап у {landmark}', '🍢 Puesto viral en {landmark}'],
  ['赞助大妈引爆底池', '🐕 Block Party Sponsorship Surge', '🐕 Спонсорский взрыв на районном празднике', '🐕 Patrocinio de fiesta vecinal en auge'],
  ['首富被拉去发红包', '🐕 #1 Tycoon VIP Gala Dividend', '🐕 Дивиденд с VIP-гала магната №1', '🐕 Dividendo de la gala VIP del magnate n.º 1'],
  ['摸鱼逆袭薅首富', '☕ Coffee-Room Raid on #1 Tycoon', '☕ Налёт из кофейни на магната №1', '☕ Asalto desde la cafetería al magnate n.º 1'],
  ['锦鲤附体白捡干股', '🎰 Golden Koi Founder Shares', '🎰 Учредительские доли золотого карпа', '🎰 Acciones fundadoras de la carpa dorada'],
  ['摸鱼引爆全街分红', '☕ Viral Pitch Triggers Street Dividends', '☕ Вирусная презентация — дивиденды всей улице', '☕ Una presentación viral reparte dividendos'],
  ['平地摔跤因祸得福', '🍌 Sidewalk Slip Turns Into Equity', '🍌 Падение на тротуаре обернулось долей', '🍌 Un resbalón se convierte en acciones'],
];

const OPENERS: ReadonlyArray<readonly [readonly string[], string, string, string]> = [
  [['刚从【', '套现走路太飘'], 'Strutting down the avenue after cashing out early', 'Гордо шагая по проспекту после раннего выхода', 'Paseando por la avenida tras cobrar antes de tiempo'],
  [['对手刚从【', '套现准备溜走'], 'A rival tycoon tried to sneak off right after cashing out early', 'Соперник пытался улизнуть сразу после раннего выхода', 'Un magnate rival intentó escabullirse tras cobrar antes'],
  [['门口摆起网红夜市摊'], 'A viral night-market pop-up opened right outside your co-invested [{landmark}]', 'Вирусная ночная ярмарка открылась у вашего совместного [{landmark}]', 'Un puesto nocturno viral abrió junto a tu coinversión [{landmark}]'],
  [['被居委会大妈拉住'], 'Passing by your co-invested [{landmark}], the avenue committee invited you to sponsor the block party', 'У вашего совместного [{landmark}] уличный комитет позвал вас спонсировать праздник', 'Al pasar por tu coinversión [{landmark}], el comité vecinal te pidió patrocinar la fiesta'],
  [['刚登顶富豪榜第一就被整条街熟人认了出来'], 'Word spread across Wall Street that you hit #1 Richest Tycoon, and the whole avenue gathered around', 'По Уолл-стрит разнеслось, что вы магнат №1, и вся улица собралась вокруг', 'Se corrió la voz de que eras el magnate n.º 1 y toda la avenida se reunió'],
  [['在茶水间高调炫富'], 'You caught #1 Tycoon {rival} flexing their portfolio in the VIP lounge', 'Вы застали магната №1 {rival} хвастающимся портфелем в VIP-зале', 'Pillaste al magnate n.º 1 {rival} presumiendo de cartera en la sala VIP'],
];

const SETUPS: readonly Row[] = [
  ['摸鱼玩纸牌不小心投屏到会议室', 'You accidentally screen-shared your solitaire game to the boardroom', 'Вы случайно вывели пасьянс на экран в переговорной', 'Compartiste sin querer tu solitario en la sala de juntas'],
  ['老板在工作群误发了一张表情包', 'The Managing Partner accidentally posted a meme in the deal chat', 'Управляющий партнёр случайно отправил мем в рабочий чат', 'El socio director publicó sin querer un meme en el chat de operaciones'],
  ['茶水间偶遇端着保温杯的甲方爸爸', 'You bumped into a billionaire LP client by the espresso machine', 'У кофемашины вы столкнулись с клиентом-миллиардером', 'Te topaste con un cliente multimillonario junto a la cafetera'],
  ['带薪蹲坑刚出来正撞上总监巡视', 'Stepping out from a long coffee break right into the VP inspection', 'После долгого перерыва вы вышли прямо на обход вице-президента', 'Saliste de un largo descanso justo en la inspección del vicepresidente'],
  ['街角烤冷面摊飘出十里孜然香', 'A sizzling gourmet street-food cart drew a block-long crowd on Wall St', 'Шкворчащая уличная тележка собрала очередь на квартал', 'Un carrito de comida callejera atrajo una fila de una manzana'],
  ['超市晚八点打折鸡蛋刚一摆出来', 'An after-hours flash pop-up sale sparked a buying frenzy on the avenue', 'Вечерняя распродажа вызвала ажиотаж на проспекте', 'Una venta relámpago nocturna desató un frenesí de compras'],
  ['网红暴打柠檬茶摊排起三圈长龙', 'A viral craft iced-tea pop-up wrapped three times around the block', 'Очередь за модным холодным чаем трижды обвила квартал', 'Un puesto viral de té helado dio tres vueltas a la manzana'],
  ['年入百万的煎饼大姨正甩饼如飞', 'Manhattan’s legendary million-dollar bagel vendor was flipping orders at warp speed', 'Легендарный продавец бейглов Манхэттена работал с бешеной скоростью', 'El legendario vendedor de bagels millonario despachaba a toda velocidad'],
  ['拐角马路牙子静静躺着一块香蕉皮', 'A rogue banana peel was waiting right on the Wall Street curb', 'На бордюре Уолл-стрит поджидала банановая кожура', 'Una cáscara de plátano esperaba en el bordillo de Wall Street'],
  ['街边长椅坐垫下不知谁塞了十只尖叫鸡', 'Someone rigged the VIP park bench with ten rubber chickens', 'Кто-то спрятал под VIP-скамейкой десять резиновых кур', 'Alguien llenó el banco VIP de diez pollos de goma'],
  ['街头整蛊节目组正扛着隐藏摄像机蹲点', 'A hidden-camera Wall Street prank show crew was filming around the corner', 'За углом снимала скрытая камера уличного шоу розыгрышей', 'Un programa de bromas con cámara oculta grababa a la vuelta de la esquina'],
  ['损友偷偷把冰美式换成了浓缩苦瓜汁', 'A prankster swapped the trading desk iced Americano with ultra-bitter herbal shots', 'Шутник подменил холодный американо горчайшим травяным настоем', 'Un bromista cambió el americano helado por un chupito de hierbas amarguísimo'],
  ['户外主播正拿大喇叭喊“三二一上链接”', 'A street finfluencer was shouting "3-2-1 Drop the Link!" into a megaphone', 'Уличный финблогер кричал в мегафон «3-2-1, ссылка!»', 'Un influencer financiero gritaba «¡3-2-1, enlace!» por un megáfono'],
  ['网红直播间十级瘦脸滤镜突然卡顿掉线', 'A celebrity livestreamer’s beauty filter glitched live in front of 1M viewers', 'У звёздного стримера сломался фильтр перед миллионом зрителей', 'El filtro de belleza de un streamer falló ante un millón de espectadores'],
  ['街拍达人抓拍到你路过打喷嚏的魔性瞬间', 'A street photographer caught your dramatic sneeze and it went mega-viral', 'Уличный фотограф поймал ваш драматичный чих — и он разлетелся по сети', 'Un fotógrafo captó tu estornudo dramático y se hizo megaviral'],
  ['一只野生大鹅冲进直播镜头抢走了麦克风', 'A rogue goose photobombed a live CNBC broadcast and snatched the mic', 'Дикий гусь ворвался в прямой эфир и утащил микрофон', 'Un ganso se coló en una emisión en directo y robó el micrófono'],
  ['小广场上《最炫民族风》音响震天响', 'A flash-mob disco boombox was blasting full volume across the plaza', 'На площади на полную гремела диско-колонка флешмоба', 'Un altavoz disco de flashmob retumbaba por toda la plaza'],
  ['穿人字拖握十串钥匙的房东大爷正巡街', 'A flip-flop-wearing billionaire landlord with ten keyrings was patrolling the block', 'Миллиардер-арендодатель в шлёпанцах с десятью связками ключей обходил квартал', 'Un casero multimillonario en chanclas con diez llaveros patrullaba la manzana'],
  ['邻居家精力过剩的二哈拽着狗绳一路狂飙', 'A hyperactive Siberian Husky dragged its millionaire owner sprinting down the avenue', 'Неугомонный хаски тащил хозяина-миллионера по проспекту', 'Un husky hiperactivo arrastraba a su dueño millonario por la avenida'],
  ['居委会大妈戴着红袖章坐镇街头情报中心', 'The neighborhood association captain was running the ultimate street insider hub', 'Глава районного совета заправлял главным уличным инсайдерским центром', 'La presidenta vecinal dirigía el mejor centro de chismes de la calle'],
  ['买冰红茶拧开瓶盖连中三个“再来一瓶”', 'You popped open three bottled teas in a row and every cap said "Instant Winner"', 'Вы открыли три бутылки чая подряд — и на каждой крышке «Выигрыш»', 'Abriste tres tés seguidos y cada tapón decía «Premio instantáneo»'],
  ['翻出去年旧外套一掏兜摸到厚厚一沓私房钱', 'You reached into last winter’s trench coat pocket and pulled out a forgotten roll of bills', 'В кармане прошлогоднего плаща нашлась забытая пачка купюр', 'En el bolsillo de la gabardina del invierno pasado encontraste un fajo olvidado'],
  ['路过公园象棋摊随口帮退休老董事长支了一招', 'You casually suggested a chess move in the park to a retired Wall Street Chairman', 'В парке вы подсказали шахматный ход отставному председателю с Уолл-стрит', 'En el parque sugeriste una jugada de ajedrez a un presidente jubilado de Wall Street'],
  ['随手刮开一张五块钱刮刮乐全是金元宝图案', 'You scratched a $5 corner-store lottery ticket and hit all golden bull symbols', 'Вы стёрли лотерейку за $5 — и выпали одни золотые быки', 'Rascaste un boleto de $5 y salieron todos toros dorados'],
];

const PUNCHES: readonly Row[] = [
  ['你反手甩出三页PPT把全场忽悠瘸了', 'so you pitched a 3-slide deck on the spot and closed a surprise seed round!', 'и вы тут же показали три слайда и закрыли посевной раунд!', '¡así que presentaste tres diapositivas y cerraste una ronda semilla!'],
  ['你淡定鼓掌带节奏当场喜提摸鱼标兵', 'so you calmly started a slow clap and walked away with an Executive Spot Bonus!', 'и вы спокойно начали аплодировать и ушли с премией!', '¡así que empezaste un aplauso lento y te llevaste un bonus ejecutivo!'],
  ['你在工位涮小火锅顺手塞给老板一筷子毛肚', 'so you shared your gourmet lunch with the Managing Partner and scored a deal allocation!', 'и вы поделились обедом с партнёром и получили долю в сделке!', '¡así que compartiste tu almuerzo con el socio y conseguiste participación!'],
  ['只能含泪掏腰包请全组喝奶茶封口', 'forcing you to buy artisan lattes for the whole floor—which unexpectedly hyped up the landmark pool!', 'и пришлось угощать весь этаж латте — что неожиданно разогнало фонд!', 'obligándote a invitar lattes a toda la planta, ¡lo que impulsó el fondo!'],
  ['被抓去充当气氛组还自掏腰包买了单', 'drafting you into hosting the VIP mixer—your bar tab directly boosted the landmark valuation!', 'и вас сделали хозяином VIP-вечеринки — счёт из бара поднял оценку!', 'y te tocó organizar la fiesta VIP: ¡tu cuenta del bar subió la valoración!'],
  ['老板手抖多给你加了五个蛋两根脆皮肠', 'and the vendor loaded your order with triple extras plus a stack of tip-jar dividends!', 'и продавец положил тройную добавку и пачку дивидендов из банки для чаевых!', '¡y el vendedor te dio triple ración y un montón de dividendos del bote!'],
  ['你吆喝两嗓子直接把整条街吃货吸了过来', 'and your hype shoutout drew the entire avenue’s foot traffic straight into the landmark!', 'и ваш зазывный крик привёл к объекту весь поток с проспекта!', '¡y tu grito atrajo a toda la avenida hacia el monumento!'],
  ['新品“折耳根奶茶”意外爆火引爆全街客流', 'and the quirky limited-edition drink became an overnight sensation, packing the whole block!', 'и странный лимитированный напиток стал сенсацией — квартал полон!', '¡y la bebida de edición limitada fue un éxito instantáneo que llenó la manzana!'],
  ['吃太嗨把汤汁溅了一身只好掏钱干洗', 'splashing sauce on your bespoke suit—you paid for dry cleaning while the food stall hyped up the block!', 'и вы забрызгали костюм соусом — химчистка за ваш счёт, зато квартал ожил!', 'y te manchaste el traje de salsa: pagaste la tintorería, ¡pero el puesto animó la manzana!'],
  ['排队被吃货大军挤掉了鞋还得赔摊主小板凳', 'getting swept into the foodie stampede—your tab turned into viral foot traffic for the landmark!', 'и толпа гурманов унесла вас — ваш счёт стал вирусным потоком к объекту!', 'y la estampida de comensales te arrastró: ¡tu cuenta se volvió tráfico viral!'],
  ['对手当场滑倒把刚揣兜里的钞票撒了一地', 'causing the rival to slip and scatter freshly cashed-out bills right into your briefcase!', 'и соперник поскользнулся, рассыпав купюры прямо в ваш портфель!', '¡y el rival resbaló y sus billetes cayeron directo en tu maletín!'],
  ['一记丝滑平地劈叉反而被节目组塞了大红包', 'and your smooth recovery split won the TV crew’s grand cash prize on the spot!', 'и ваш изящный шпагат принёс главный приз съёмочной группы!', '¡y tu elegante espagat ganó el gran premio del programa!'],
  ['顺手截胡跑路包裹笑纳整笔封口费', 'letting you intercept the runaway briefcase and pocket both hush money and founder shares!', 'и вы перехватили портфель беглеца — и отступные, и доли ваши!', '¡y te quedaste con el maletín, el dinero del silencio y las acciones!'],
  ['一屁股坐响十只尖叫鸡吓得赔了老板压惊费', 'setting off a chorus of honks—you paid a small fine, and the amused board granted you bonus shares!', 'и раздался хор гудков — мелкий штраф, а довольный совет дал вам доли!', 'y sonó un coro de graznidos: multa pequeña, ¡y la junta te regaló acciones!'],
  ['平地摔了个劈叉虽然破财却逗乐了路过股东', 'turning an awkward stumble into viral applause—passing shareholders gifted you founder equity!', 'и неловкое падение вызвало овации — акционеры подарили вам долю!', 'y tu tropiezo se volvió aplauso viral: ¡los accionistas te dieron acciones!'],
  ['榜一大哥手滑把1块钱礼物点成了十个嘉年华', 'and a crypto whale fat-fingered a $1 tip into ten mega-rockets for your portfolio!', 'и криптокит по ошибке превратил чаевые в $1 в десять мегаракет!', '¡y una ballena cripto convirtió sin querer una propina de $1 en diez megacohetes!'],
  ['全网都在模仿你的步伐连广告商都排队塞钱', 'and your power-walk became a global TikTok trend with sponsors lining up to pay you!', 'и ваша походка стала мировым трендом — спонсоры стоят в очереди!', '¡y tu forma de caminar se volvió tendencia mundial con patrocinadores en fila!'],
  ['一脚踩进水坑被百万网友围观还得自掏干洗费', 'splashing into a puddle live on stream—you paid for dry cleaning, but the viral clip boosted the landmark pool!', 'и вы плюхнулись в лужу в эфире — химчистка за ваш счёт, но клип поднял фонд!', 'y caíste en un charco en directo: pagaste la tintorería, ¡pero el clip impulsó el fondo!'],
  ['被拍成鬼畜表情包破财消灾却替整条街引满了流', 'turning you into the #1 Wall Street remix meme—costing a small fee while flooding the landmark with traffic!', 'и вы стали мемом №1 Уолл-стрит — мелкий сбор, зато объект полон гостей!', 'y te convertiste en el meme n.º 1: una pequeña tarifa, ¡pero el monumento se llenó!'],
  ['二哈在花坛底下刨出了不知谁藏的私房钱铁盒', 'and the Husky dug up a vintage lockbox stuffed with bearer bonds and cash under the plaza planter!', 'и хаски выкопал старую шкатулку с облигациями и наличными!', '¡y el husky desenterró una caja antigua llena de bonos y efectivo!'],
  ['房东大姨看你顺眼非要拉你入伙分红', 'and the billionaire property matriarch took a liking to you, cutting you straight into the syndicate dividend!', 'и хозяйка-миллиардерша прониклась к вам и взяла в долю!', '¡y la matriarca inmobiliaria te tomó cariño y te incluyó en el dividendo!'],
  ['大妈拉你赞助广场舞音响却意外把周边店铺全带火了', 'and your sponsorship of the plaza sound system packed every surrounding storefront to record valuation!', 'и ваше спонсорство музыки на площади вывело все лавки к рекордной оценке!', '¡y tu patrocinio del sonido de la plaza llevó todas las tiendas a valoración récord!'],
  ['被街坊围住随了个份子钱却获赠一把热门商铺干股', 'and after chipping into the block VIP gala, the syndicate gifted you prime founder shares in return!', 'и после взноса на VIP-гала синдикат подарил вам лучшие доли!', '¡y tras aportar a la gala VIP, el sindicato te regaló acciones fundadoras!'],
  ['大爷高兴得拍大腿当场分你一半彩头', 'and the retired Chairman was so thrilled he transferred you a fat cash bonus plus founder shares!', 'и восторженный председатель перевёл вам жирный бонус и доли!', '¡y el presidente jubilado, encantado, te transfirió un buen bonus y acciones!'],
  ['霸王餐免单锦鲤大奖直接抽中了你的号码牌', 'and the Golden Koi Mega-Raffle called your exact ticket number for cash and equity!', 'и мегарозыгрыш золотого карпа назвал именно ваш номер!', '¡y la megarrifa de la carpa dorada cantó tu número exacto!'],
  ['欧气爆棚连路边算命大爷都说你今天走大运', 'and your Wall Street Midas touch triggered an instant windfall of cash and venture equity!', 'и ваше прикосновение Мидаса принесло мгновенный поток денег и долей!', '¡y tu toque de Midas desató una lluvia instantánea de dinero y acciones!'],
];

type Lang4 = 'en' | 'ru' | 'es';

function lang(): Lang4 {
  return localeState.lang === 'ru' ? 'ru' : localeState.lang === 'es' ? 'es' : 'en';
}

function pick(row: Row): string {
  const l = lang();
  return (l === 'ru' ? row[2] : l === 'es' ? row[3] : undefined) ?? row[1];
}

const SHORT: Record<string, [string, string, string]> = {
  fallbackTitle: ['Wall Street Causal Encounter', 'Случайная встреча на Уолл-стрит', 'Encuentro casual en Wall Street'],
  hub: ['🚇 Golden Transit Hub · Pool Sweep & Express', '🚇 Золотой транспортный узел · Фонд и экспресс', '🚇 Nodo dorado de tránsito · Bote y exprés'],
  hubJackpot: ['Bullseye at the Manhattan Crossroads Hub! You swept the +${reward} Transit Prosperity Jackpot accumulated by passing tycoons!',
    'В яблочко на манхэттенском узле! Вы забрали джекпот +${reward}, накопленный проезжими магнатами!',
    '¡Diana en el nodo de Manhattan! ¡Te llevaste el bote de +${reward} acumulado por los magnates!'],
  hubPool: ['Bullseye at the Manhattan Crossroads Hub! You swept the +${reward} Transit Prosperity Pool accumulated by passing tycoons and rode the Metro Express to co-invest in [{landmark}], receiving +{shares} Founder Shares (Pool +${pool})!',
    'В яблочко на манхэттенском узле! Вы забрали фонд +${reward} и на метро-экспрессе вложились в [{landmark}]: +{shares} учредительских долей (фонд +${pool})!',
    '¡Diana en el nodo de Manhattan! Te llevaste el fondo de +${reward} y en el metro exprés coinvertiste en [{landmark}]: +{shares} acciones fundadoras (fondo +${pool})!'],
  gain: ['A causal twist on Manhattan Avenue sparked a market wave: {effects}!', 'Случайный поворот на Манхэттен-авеню поднял рыночную волну: {effects}!', 'Un giro casual en la avenida Manhattan desató una ola de mercado: {effects}!'],
  instant: ['instant cash bonus', 'мгновенный денежный бонус', 'bono instantáneo en efectivo'],
  inspection: ['A sudden street inspection cost ${fee}!', 'Внезапная уличная проверка обошлась в ${fee}!', '¡Una inspección callejera repentina costó ${fee}!'],
  chaos: ['A chaotic street twist cost ${fee}, but boosted your landmark equity ({effects})!', 'Уличный хаос стоил ${fee}, но поднял вашу долю в объекте ({effects})!', 'Un giro caótico costó ${fee}, ¡pero impulsó tus acciones del monumento ({effects})!'],
  poolSurge: ['pool surge', 'рост фонда', 'subida del fondo'],
  cash: ['+${reward} Cash', '+${reward} наличными', '+${reward} en efectivo'],
  fee: ['-${fee} Fee', '-${fee} сбор', '-${fee} de tarifa'],
  shares: ['🎁 {landmark} +{shares} Shares', '🎁 {landmark} +{shares} долей', '🎁 {landmark} +{shares} acciones'],
  pool: ['📈 {landmark} Pool +${pool}', '📈 {landmark} фонд +${pool}', '📈 {landmark} fondo +${pool}'],
  raid: ['⚡ Raided +${steal} from {rival}', '⚡ Отнято +${steal} у {rival}', '⚡ Robados +${steal} a {rival}'],
  none: ['🔮 Board Effect Triggered', '🔮 Сработал эффект поля', '🔮 Efecto de tablero activado'],
};

function short(key: keyof typeof SHORT, params: Record<string, string | number> = {}): string {
  const l = lang();
  const row = SHORT[key]!;
  let text = l === 'ru' ? row[1] : l === 'es' ? row[2] : row[0];
  for (const [k, v] of Object.entries(params)) text = text.split(`{${k}}`).join(String(v));
  return text;
}

const sep = (n: number) => Math.round(Math.abs(n)).toLocaleString('en-US');

export interface EventNames {
  landmark: string;
  rival: string;
}

function isHub(ev: SpaceEventView): boolean {
  return ev.themeId === 'golden_hub' || String(ev.title ?? '').includes('黄金交通枢纽');
}

export function eventTitle(ev: SpaceEventView, names: EventNames): string {
  const title = String(ev.title ?? '');
  const icon = ev.themeIcon || '🔮';
  for (const row of TITLE_MARKERS) if (title.includes(row[0])) return pick(row).replace('{landmark}', names.landmark);
  if (isHub(ev)) return short('hub');
  const theme = ev.themeId ? THEMES[ev.themeId] : undefined;
  if (theme) return `${icon} ${theme.title}`;
  return `${icon} ${short('fallbackTitle')}`;
}

function summaryParts(ev: SpaceEventView, names: EventNames): string[] {
  const reward = Math.round(ev.rewardMoney ?? 0);
  const parts: string[] = [];
  if (reward > 0) parts.push(short('cash', { reward: sep(reward) }));
  else if (reward < 0) parts.push(short('fee', { fee: sep(reward) }));
  if ((ev.bonusShares ?? 0) !== 0) parts.push(short('shares', { landmark: names.landmark, shares: sep(ev.bonusShares ?? 0) }));
  if ((ev.poolBonus ?? 0) !== 0) parts.push(short('pool', { landmark: names.landmark, pool: sep(ev.poolBonus ?? 0) }));
  if ((ev.stealAmount ?? 0) !== 0) parts.push(short('raid', { steal: sep(ev.stealAmount ?? 0), rival: names.rival }));
  return parts;
}

export function eventSummary(ev: SpaceEventView, names: EventNames): string {
  const parts = summaryParts(ev, names);
  return parts.length ? parts.join(' · ') : short('none');
}

export function eventDescription(ev: SpaceEventView, names: EventNames): string {
  const desc = String(ev.description ?? '');
  const reward = Math.round(ev.rewardMoney ?? 0);
  const shares = ev.bonusShares ?? 0;
  const pool = ev.poolBonus ?? 0;
  if (isHub(ev)) {
    return shares === 0 && pool === 0
      ? short('hubJackpot', { reward: sep(reward) })
      : short('hubPool', { reward: sep(reward), landmark: names.landmark, shares: sep(shares), pool: sep(pool) });
  }
  const fill = (t: string) => t.replace('{landmark}', names.landmark).replace('{rival}', names.rival);
  const l = lang();
  let opening: string | null = null;
  for (const [markers, en, ru, es] of OPENERS) {
    if (markers.every((m) => desc.includes(m))) { opening = fill(l === 'ru' ? ru : l === 'es' ? es : en); break; }
  }
  if (opening === null) {
    const row = SETUPS.find((r) => desc.includes(r[0]));
    if (row) opening = fill(pick(row));
  }
  const punchRow = PUNCHES.find((r) => desc.includes(r[0]));
  const punch = punchRow ? fill(pick(punchRow)) : null;
  if (opening && punch) return `${opening} — ${punch}`;
  if (punch) return punch.charAt(0).toUpperCase() + punch.slice(1);
  const parts = summaryParts(ev, names);
  if (reward >= 0) return short('gain', { effects: parts.length ? parts.join(', ') : short('instant') });
  if (shares === 0 && pool === 0) return short('inspection', { fee: sep(reward) });
  const rest = parts.slice(1);
  return short('chaos', { fee: sep(reward), effects: rest.length ? rest.join(', ') : short('poolSurge') });
}

/** The event's picture (a landmark-form file name). */
export function eventPicture(ev: SpaceEventView, spaceType: string | undefined): string {
  const theme = ev.themeId ? THEMES[ev.themeId] : undefined;
  if (theme) return theme.picture;
  if (spaceType === 'tax') return 'tile_tax_treasury.png';
  if (spaceType === 'jail') return 'tile_jail_precinct.png';
  return 'tile_fortune_kiosk.png';
}

/** Chinese: the engine's own texts with names in 【…】 brackets. */
export function bracketNames(text: string, names: Array<[string, string]>): string {
  let out = text;
  for (const [raw, zh] of names) if (raw && zh && raw !== zh) out = out.split(raw).join(zh);
  return out;
}
