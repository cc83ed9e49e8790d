import { afterEach, describe, expect, it, vi } from 'vitest';
import { SteamDesktopAdapter } from '../../platform/adapters/SteamDesktopAdapter';
import { WebAdapter } from '../../platform/adapters/WebAdapter';
import { applyProfileName, chooseAdapterKind, type PageFacts, PlatformManagerImpl } from '../../platform/adapters/PlatformManager';
import { isPlaceholderName, type PlatformAdapter } from '../../platform/adapters/types';
import * as bridge from '../../platform/bridge/SteamBridge';
import { memoryStorage } from './support';

const facts = (over: Partial<PageFacts> = {}): PageFacts => ({
  hasWindow: true, hostBridge: false, steamBuild: false, search: '', hash: '', userAgent: 'Mozilla/5.0', telegramInitData: false, ...over,
});

describe('platform choice', () => {
  it.each([
    [{ steamBuild: true, search: '?frame_id=1' }, 'steam'],
    [{ hostBridge: true }, 'steam'],
    [{ search: '?frame_id=9' }, 'discord'],
    [{ hash: '#tgWebAppData=x' }, 'telegram'],
    [{ userAgent: 'Mozilla Telegram-Android' }, 'telegram'],
    [{ userAgent: 'x musical_ly y' }, 'tiktok'],
    [{}, 'web'],
  ] as [Partial<PageFacts>, string][])('%o → %s', (over, kind) => {
    expect(chooseAdapterKind(facts(over))).toBe(kind);
  });

  it('initialises once; concurrent calls share the promise; no window does nothing', async () => {
    let made = 0;
    const adapter: PlatformAdapter = {
      id: 'web', name: 'Web Browser', isReady: false, profile: null, instanceId: null,
      async init() { this.isReady = true; }, getAuthPayload: () => ({ provider: 'web', token: '' }),
    };
    const manager = new PlatformManagerImpl(() => facts(), async () => { made += 1; return adapter; });
    vi.spyOn(console, 'info').mockImplementation(() => {});
    await Promise.all([manager.init(), manager.init()]);
    await manager.init();
    expect(made).toBe(1);
    expect(manager.activeAdapter).toBe(adapter);
    const headless = new PlatformManagerImpl(() => facts({ hasWindow: false }), async () => { made += 1; return adapter; });
    await headless.init();
    expect(made).toBe(1);
  });
});

describe('identities', () => {
  afterEach(() => { vi.restoreAllMocks(); });

  it.each([
    ['Zozad Izeraz', 'Vozu', 'Vozu'],
    ['Zozad Izeraz', null, 'Zozad Izeraz'],
    ['Kira', 'Vozu', 'Kira'],
    [null, '  Vozu ', 'Vozu'],
    [null, null, 'Rode Ve. Rizuvu'],
  ])('desktop persona %s with stored name %s → %s', async (persona, stored, expected) => {
    const storage = memoryStorage(stored ? { velmora_player_name: stored } : {});
    const info = persona ? { personaName: persona, steamId: '7656' } as bridge.RuntimeInfo : null;
    const adapter = new SteamDesktopAdapter(storage, async () => info);
    await adapter.init();
    expect(adapter.isReady).toBe(true);
    expect(adapter.profile?.username).toBe(expected);
    expect(adapter.getAuthPayload()).toEqual({ provider: 'steam', token: persona ? '7656' : 'divar_edavu_zurevu' });
  });

  it('desktop adapter is ready even when the host fails', async () => {
    const adapter = new SteamDesktopAdapter(memoryStorage(), async () => { throw new Error('gone'); });
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await adapter.init();
    expect(adapter.isReady).toBe(true);
  });

  it('web adapter creates and then keeps a local identity', async () => {
    const storage = memoryStorage();
    const first = new WebAdapter(storage);
    await first.init();
    expect(first.profile!.id).toMatch(/^web_[0-9a-f-]{36}$/);
    expect(first.profile!.username).toMatch(/^Seeker_\d{4}$/);
    expect(storage.data.get('velmora_local_uid')).toBe(first.profile!.id);
    const second = new WebAdapter(storage);
    await second.init();
    expect(second.profile).toEqual(first.profile);
    expect(second.getAuthPayload()).toEqual({ provider: 'web', token: first.profile!.id });
  });

  it('placeholder names and handing the profile name to the local player', () => {
    for (const n of ['', 'Seeker', 'player', 'PLAYER 12', 'Seeker_4411', 'Guest77', 'TG_Seeker_1', 'TikTokUser_9', 'Discord_Seeker_2']) {
      expect(isPlaceholderName(n)).toBe(true);
    }
    for (const n of ['Vozu', 'Players', 'Player One']) expect(isPlaceholderName(n)).toBe(false);
    const players = [{ id: 'b1', name: 'Boss' }, { id: 'p1', name: 'Player' }];
    expect(applyProfileName(players, 'p1', 'Seeker_1234')).toBe(false);
    expect(applyProfileName(players, 'p1', 'Vozu')).toBe(true);
    expect(players[1]!.name).toBe('Vozu');
    expect(applyProfileName(players, 'p1', 'Kira')).toBe(false);
  });
});

describe('host command wrappers', () => {
  const g = globalThis as { __VELMORA_INVOKE__?: unknown; open?: unknown };
  afterEach(() => { delete g.__VELMORA_INVOKE__; delete g.open; vi.restoreAllMocks(); });

  it('turn errors into their no-result values and log the named ones', async () => {
    g.__VELMORA_INVOKE__ = async () => { throw 'boom'; };
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(await bridge.steamGetRuntimeInfo()).toBeNull();
    expect(await bridge.steamUnlockAchievement('x')).toBe(false);
    expect(await bridge.steamCloudWrite('a.json', '')).toBe(false);
    expect(await bridge.steamCloudRead('a.json')).toBeNull();
    expect(await bridge.steamCloudDelete('a.json')).toBe(false);
    expect(await bridge.toggleFullscreen()).toBe(false);
    await bridge.quitApp();
    expect(warn.mock.calls.map((c) => c[0])).toEqual([
      '[SteamBridge] steam_get_runtime_info failed:', '[SteamBridge] steam_unlock_achievement failed:',
      '[SteamBridge] steam_cloud_write failed:',
    ]);
  });

  it('pass answers through with the bridge, and an empty read is null', async () => {
    const calls: unknown[] = [];
    g.__VELMORA_INVOKE__ = async (cmd: string, args: unknown) => {
      calls.push([cmd, args]);
      return cmd === 'steam_cloud_read' ? '' : true;
    };
    expect(await bridge.hasHostBridge()).toBe(true);
    expect(await bridge.steamCloudWrite('a.json', 'x')).toBe(true);
    expect(await bridge.steamCloudRead('a.json')).toBeNull();
    expect(await bridge.openStorePage()).toBe(true);
    expect(calls).toContainEqual(['steam_open_store_page', { appId: 480 }]);
  });

  it('outside the host, fullscreen enters (true) and then leaves (false)', async () => {
    const doc: { fullscreenElement: object | null; documentElement: object; exitFullscreen(): Promise<void> } = {
      fullscreenElement: null,
      documentElement: { requestFullscreen: async () => { doc.fullscreenElement = {}; } },
      exitFullscreen: async () => { doc.fullscreenElement = null; },
    };
    (globalThis as { document?: unknown }).document = doc;
    try {
      expect(await bridge.toggleFullscreen()).toBe(true);
      expect(doc.fullscreenElement).not.toBeNull();
      expect(await bridge.toggleFullscreen()).toBe(false);
      expect(doc.fullscreenElement).toBeNull();
    } finally {
      delete (globalThis as { document?: unknown }).document;
    }
  });

  it('store pages and the browser fallback', async () => {
    expect(bridge.storePageUrl(2400)).toBe('https://store.steampowered.com/app/2400/');
    expect(bridge.storePageUrl(480)).not.toContain('store.steampowered.com');
    expect(await bridge.hasHostBridge()).toBe(false);
    expect(await bridge.openStorePage(2400)).toBe(false);
    const opened: unknown[] = [];
    g.open = (...args: unknown[]) => { opened.push(args); };
    expect(await bridge.openStorePage(2400)).toBe(true);
    expect(opened).toEqual([['https://store.steampowered.com/app/2400/', '_blank', 'noopener,noreferrer']]);
  });
});
