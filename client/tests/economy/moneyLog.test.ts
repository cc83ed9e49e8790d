// The money log from real engine results: a rival's pass fee is logged for every seat it moves, with
// who, where, why and how much.
import { describe, expect, it } from 'vitest';
import { ensureEngineInitialized, handleWasmCommandResult, syncBoardToEngine, WasmBridge } from '../../core/engine';
import type { CommandResult, GameCommand } from '../../core/engine/types';
import { moneyLogOf } from '../../core/economy/moneyLog';
import { bot, human, makeTable } from '../state/fixtures';

describe('money log', () => {
  it('explains a rival\'s pass fee for the payer and each holder', async () => {
    const t = makeTable([human('p1', 2000), bot('b1', 2000), bot('b2', 2000)]);
    await ensureEngineInitialized(t.state);
    // b holds a pool of 2,870 owned 400 : 200 by p1 and b2; b1 passes through.
    Object.assign(t.state.getSpace('b')!, { name: 'Wall St', level: 2, baseRent: 40, investmentPool: 2870, investorShares: { p1: 400, b2: 200 } });
    syncBoardToEngine(t.state);
    t.state.getPlayer('b1')!.position = 'b';
    const command: GameCommand = { ResolveInvestment: { space_id: 'b', action: 'skip' } };
    const result = WasmBridge.dispatchWasmCommand(t.state, 'b1', command) as CommandResult;
    handleWasmCommandResult(t.state, result, 'b1', command);
    // max(2 × 40, 2870 / 10) = 287: 191 and 95 to the holders, the rounding dust to the bank.
    const rows = moneyLogOf(t.state).map((e) => [e.playerId, e.amount, e.reason, e.spaceName, e.actorId]);
    expect(rows).toEqual(expect.arrayContaining([
      ['b1', -287, 'visit_fee', 'Wall St', 'b1'],
      ['p1', 191, 'visit_fee', 'Wall St', 'b1'],
      ['b2', 95, 'visit_fee', 'Wall St', 'b1'],
    ]));
    expect(rows).toHaveLength(3);
    // A new act starts a new log.
    t.state.resetForActLaunch(12);
    expect(moneyLogOf(t.state)).toEqual([]);
  });
});
