// Runs the long soak (excluded from the default test run):
//   npx vitest run --config tests/soak/vitest.soak.config.ts
import type { UserConfig } from 'vite';
import base from '../../vite.config';

const config: UserConfig = {
  ...base,
  test: {
    ...base.test,
    include: ['tests/soak/**/*.soak.test.ts'],
    exclude: ['node_modules/**'],
    testTimeout: 600000,
  },
};

export default config;
