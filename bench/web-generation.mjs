// Generation in the browser's build against the native library, side by side
// in one run: the same scripts (generation_timer --scripts) on the same
// seeds, natively in generation_timer and in the WebAssembly module under
// node. Rounds take turns, native then WebAssembly, so a change in the
// machine's load falls on both; each figure is the best of its rounds. The
// figures are CPU time, which other work on a shared machine disturbs far
// less than wall time (node's compiler threads are done after the warm-up).
//
//   node bench/web-generation.mjs GENERATION_TIMER RMG_CORE_MJS [RUNS]

import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [timer, corePath, runsText = '20'] = process.argv.slice(2);
if (!timer || !corePath) {
  console.error('usage: node bench/web-generation.mjs GENERATION_TIMER RMG_CORE_MJS [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);
const Rounds = 5;

const { default: createRmgCore } = await import(pathToFileURL(resolve(corePath)).href);
const core = await createRmgCore();
const scripts = JSON.parse(execFileSync(timer, ['--scripts'], { encoding: 'latin1' }));

function nativeMilliseconds(index) {
  return Number(execFileSync(timer, [String(index), String(runs)], { encoding: 'latin1' }).split(' ')[0]);
}

function moduleMilliseconds(script) {
  let levelBytes = 0;
  const start = process.cpuUsage();
  for (let seed = 1; seed <= runs; ++seed) levelBytes += core.generate(script, 0, seed).level.length;
  const used = process.cpuUsage(start);
  const milliseconds = (used.user + used.system) / 1000 / runs;
  if (levelBytes !== runs * 192137) throw new Error('a run gave no level');
  return milliseconds;
}

console.log(`Generation, ${runs} runs a round (seeds 1-${runs}), best of ${Rounds} rounds, CPU milliseconds per run`);
console.log(`${'script'.padEnd(24)}${'native'.padStart(10)}${'wasm'.padStart(10)}${'wasm / native'.padStart(16)}`);
let logSum = 0;
scripts.forEach(({ name, script }, index) => {
  core.generate(script, 0, 1); // the module's code settles into its optimised form
  let native = Infinity;
  let wasm = Infinity;
  for (let round = 0; round < Rounds; ++round) {
    native = Math.min(native, nativeMilliseconds(index));
    wasm = Math.min(wasm, moduleMilliseconds(script));
  }
  logSum += Math.log(wasm / native);
  console.log(`${name.padEnd(24)}${native.toFixed(2).padStart(10)}${wasm.toFixed(2).padStart(10)}${(wasm / native).toFixed(2).padStart(16)}`);
});
console.log(`${'geometric mean'.padEnd(44)}${Math.exp(logSum / scripts.length).toFixed(2).padStart(16)}`);
