// Node loads this file as an ES module, where the CommonJS names that the
// generated loader's node branch reaches for do not exist. Browsers and
// workers never read them.
var __dirname = new URL('.', import.meta.url).pathname;
var require = typeof process == 'object' && typeof process.getBuiltinModule == 'function'
  ? process.getBuiltinModule('module').createRequire(import.meta.url)
  : undefined;
