// Prank logs and notes: dictionary keys, worded by the table's text port.
import { type TextPort, textPortOf } from '../state/textPort';
import { formatAmount } from '../engine/texts';

const n = (v: number) => formatAmount(v);

export function prankTexts(port?: TextPort) {
  const t = textPortOf(port);
  return {
    affairShielded: (a: string, v: string, g: number) => t('prank.affair_shielded', { a, v, g: n(g) }),
    affairExposed: (a: string, v: string, s: number) => t('prank.affair_exposed', { a, v, s: n(s) }),
    irsShielded: (a: string, v: string, g: number) => t('prank.irs_shielded', { a, v, g: n(g) }),
    irsAudit: (a: string, v: string, s: number) => t('prank.irs_audit', { a, v, s: n(s) }),
    bananaPlanted: (a: string, sp: string) => t('prank.banana_planted', { a, sp }),
    detourPlanted: (a: string, sp: string) => t('prank.detour_planted', { a, sp }),
    peelNote: (sp: string) => t('prank.peel_note', { sp }),
    detourNote: (sp: string) => t('prank.detour_note', { sp }),
    raccoonTrunk: (a: string, v: string, amt: number) => t('prank.raccoon_trunk', { a, v, amt: n(amt) }),
    raccoonShield: (a: string, sp: string, h: string, g: number) => t('prank.raccoon_shield', { a, sp, h, g: n(g) }),
    raccoonRaid: (a: string, sp: string, g: number) => t('prank.raccoon_raid', { a, sp, g: n(g) }),
    chaosBox: (pl: string, card: string, label: string) => t('prank.chaos_box', { pl, card, label }),
    chaosLabel: (roll: string) =>
      (['double_banana', 'affair', 'irs', 'raccoon'].includes(roll) ? t(`prank.chaos_${roll}`) : roll),
    prankCard: (icon: string, pl: string, card: string, tag: string) => t('prank.prank_card', { icon, pl, card, tag }),
    auditDumped: (pl: string, o: string) => t('prank.audit_dumped', { pl, o }),
    auditLeak: (pl: string, amt: number, steps: number, to: string) =>
      t('prank.audit_leak', { pl, amt: n(amt), steps, to }),
    rival: () => t('prank.rival'),
    coins: (pl: string, amt: number, sp: string) => t('prank.coins', { pl, amt: n(amt), sp }),
    slipped: (pl: string, sp: string, rest: number) => t('prank.slipped', { pl, sp, rest: n(rest) }),
    detoured: (pl: string, sp: string) => t('prank.detoured', { pl, sp }),
  };
}
