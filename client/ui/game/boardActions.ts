// One action surface for keys, gamepad buttons and the "velmora:gamepad-board-action" event.
import type { BoardAction, PadAction } from '../input/bindings';
import { uiState } from '../state/uiState';
import type { HandController } from './handController';
import { pageGame } from './pageGame';
import type { PlaySession } from './session';

export interface BoardActionContext {
  session: PlaySession;
  hand: HandController;
  toggleFullscreen: () => void;
}

export function runBoardAction(ctx: BoardActionContext, action: BoardAction | PadAction): boolean {
  const { hand, session } = ctx;
  const run = session.run;
  switch (action) {
    case 'confirm': return hand.confirm();
    case 'cancel': hand.select(null); return true;
    case 'reverse': case 'flip_reverse': return hand.toggleReverse();
    case 'nudge_minus': return hand.nudge(-1);
    case 'nudge_plus': return hand.nudge(1);
    case 'discard': return hand.discard();
    case 'toggle_speed': hand.toggleSpeed(); return true;
    case 'deck_viewer':
      if (run.phase !== 'playing') return false;
      uiState.showDeckViewer = true;
      return true;
    case 'thought_cabinet': uiState.showThoughtCabinet = true; return true;
    case 'lexical_twist': {
      // Twist mode lets the board offer its signboards for a twist; only while charges remain.
      const surreal = pageGame()?.rules.surreal;
      if (!surreal || !run.active || run.lexicalCharges <= 0) return false;
      surreal.lexicalTwistMode = !surreal.lexicalTwistMode;
      return true;
    }
    case 'fullscreen': ctx.toggleFullscreen(); return true;
    case 'cashout_shop': return hand.cashOut();
    case 'menu': uiState.showMenu = true; return true;
    case 'left': case 'up': hand.cycleSelection(-1); return true;
    case 'right': case 'down': hand.cycleSelection(1); return true;
    case 'escape':
      if (uiState.inspectedSpaceId) { uiState.inspectedSpaceId = null; return true; }
      if (uiState.topCard) { uiState.topCard = null; return true; }
      hand.select(null);
      return true;
    default:
      if (action.startsWith('number_')) return hand.numberKey(Number(action.slice(7)));
      return false;
  }
}
