// Russian and Spanish wording of the act headlines (the run data carries Chinese and English): [title, rule].
export const HEADLINE_TEXTS_RU: Readonly<Record<string, readonly [string, string]>> = {
  banana_apocalypse: ['ЖЁЛТАЯ ПРЕССА: Банановый апокалипсис!', 'Все розыгрыши и уличные ловушки платят ×1,6 премии за проказы!'],
  paparazzi_awards: ['ЖЁЛТАЯ ПРЕССА: Ночь премии папарацци!', 'Перевёрнутые (🔄) карты отбирают ×1,6 денег за молчание и дают +1🛡️!'],
  viral_influencer_boom: ['ЖЁЛТАЯ ПРЕССА: Бум районов блогеров!', '25% кешбэка на покупки и улучшения, бонусы соседних участков удваиваются!'],
  midnight_tarot_craze: ['ЖЁЛТАЯ ПРЕССА: Полуночная лихорадка Таро!', 'Все 22 Старших аркана платят премию ×1,5 и +1 сброс в этом акте!'],
  raccoon_demolition_fest: ['ЖЁЛТАЯ ПРЕССА: Енотовый фестиваль сноса!', 'Каждая 3-я карта выпускает енота: он бьёт соперника и крадёт $350×акт!'],
  golden_confetti_night: ['ЖЁЛТАЯ ПРЕССА: Золотой дождь из конфетти!', 'Проход через старт и золотые карты ✨2x дают +50% денег!'],
};

export const HEADLINE_TEXTS_ES: Readonly<Record<string, readonly [string, string]>> = {
  banana_apocalypse: ['PRENSA ROSA: ¡Apocalipsis de cáscaras de plátano!', '¡Todas las bromas y trampas callejeras pagan ×1,6 de premio travieso!'],
  paparazzi_awards: ['PRENSA ROSA: ¡Noche de premios paparazzi!', '¡Las cartas invertidas (🔄) arrancan ×1,6 de dinero por silencio y dan +1🛡️!'],
  viral_influencer_boom: ['PRENSA ROSA: ¡Fiebre de barrios virales!', '¡25 % de reembolso en compras y mejoras, y bonos de cadena de solares vecinos dobles!'],
  midnight_tarot_craze: ['PRENSA ROSA: ¡Furor del Tarot a medianoche!', '¡Los 22 Arcanos Mayores pagan ×1,5 de premio y +1 descarte gratis en este acto!'],
  raccoon_demolition_fest: ['PRENSA ROSA: ¡Festival de demolición mapache!', '¡Cada 3.ª carta suelta un mapache que golpea al rival y le roba $350×acto!'],
  golden_confetti_night: ['PRENSA ROSA: ¡Lluvia dorada de confeti!', '¡Pasar por la salida y jugar cartas doradas ✨2x paga +50 % extra!'],
};
