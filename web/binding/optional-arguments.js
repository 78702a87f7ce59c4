// Embind functions insist on every argument they declare; the page leaves out
// the callbacks (and the seed test's run) it does not need. Added after the
// runtime is up, before the module reaches the page.
addOnPostRun(function () {
  var generate = Module['generate'];
  Module['generate'] = function (scriptText, players, seed, onProgress) {
    return generate(scriptText, players, seed, onProgress === undefined ? null : onProgress);
  };
  var sweep = Module['sweep'];
  Module['sweep'] = function (scriptText, players, firstSeed, lastSeed, onRow) {
    return sweep(scriptText, players, firstSeed, lastSeed, onRow === undefined ? null : onRow);
  };
  var summarizeSweep = Module['summarizeSweep'];
  Module['summarizeSweep'] = function (scriptText, players, rows, run) {
    return summarizeSweep(scriptText, players, rows, run === undefined ? null : run);
  };
});
