export * from './stakes';
export * from './turfChains';
export * from './netWorth';
export * from './dailyBuff';
export * from './landmarkUpgrade';
export { economyTexts } from './texts';
