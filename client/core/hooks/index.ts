export type {
  GameHooks, HookName, RunHandle, RunEvents, ActiveHeadline, BotWordplayCheck, FloatTextOptions, SettledActInfo, RelicShopInfo,
} from './GameHooks';
export { HookRegistry } from './HookRegistry';
