// check() on the editor's text: every offset, the quick fixes' too, points
// into the text as given, with LF or CR LF line ends and with characters the
// script files cannot hold; the diagnostics are the tool's --check.

import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { crlf, loadCore, runTool, scratchFolder } from "./core.mjs";

const core = await loadCore();

const lines = [
  "PLAYERS=2",
  '// \u{1F600} an emoji takes two units of the text, and one "?" each in the run',
  "ILSAND=1,1,20,100,10,10,60,60",
  "ISLAND=1,1,20.5,100,10,10,60,60",
  "RSITE=7,3,8,10,10,60,60",
  "SMOOTH=2, 3,4",
];

test("offsets point at the value as written, whatever the line ends", () => {
  for (const lineEnd of ["\n", "\r\n"]) {
    const text = lines.join(lineEnd) + lineEnd;
    const diagnostics = core.check(text, 2);
    const marked = (d) => text.slice(d.offset, d.offset + d.length);
    const byMessage = (part) => diagnostics.find((d) => d.message.includes(part));
    assert.equal(marked(byMessage("did you mean ISLAND")), "ILSAND");
    assert.equal(marked(byMessage("20.5 is rounded")), "20.5");
    assert.equal(marked(byMessage("are ignored")), "3,4");
    for (const d of diagnostics) {
      const lineStart =
        text
          .split(lineEnd)
          .slice(0, d.line - 1)
          .join(lineEnd).length + (d.line > 1 ? lineEnd.length : 0);
      assert.equal(d.offset, lineStart + d.column - 1, d.described);
    }
  }
});

test("quick fixes apply to the editor's text and cure what they name", () => {
  let text = lines.join("\n") + "\n";
  for (let round = 0; round < 10; ++round) {
    const fixable = core.check(text, 2).find((d) => d.fix);
    if (!fixable) break;
    text = text.slice(0, fixable.fix.from) + fixable.fix.insert + text.slice(fixable.fix.to);
  }
  assert.equal(
    text,
    [lines[0], lines[1], "ISLAND=1,1,20,100,10,10,60,60", "ISLAND=1,1,20,100,10,10,60,60", lines[4], "SMOOTH=2"].join(
      "\n",
    ) + "\n",
  );
  const left = core.check(text, 2);
  assert.deepEqual(
    left.map((d) => [d.line, d.severity, d.parameterName]),
    [[5, "error", "player"]],
  );
  assert.equal(left[0].fix, null);
});

test("the diagnostics are the tool's --check, field for field", () => {
  const folder = scratchFolder();
  const text = crlf(...lines.filter((line) => !line.includes("\u{1F600}")));
  writeFileSync(join(folder, "check.txt"), text, "latin1");
  const tool = runTool(["check.txt", "--check", "--json", "-p", "2"], folder);
  assert.equal(tool.status, 1);
  const expected = JSON.parse(tool.out);
  const seen = core.check(text, 2);
  assert.equal(seen.length, expected.length);
  seen.forEach((d, k) => {
    const e = expected[k];
    assert.deepEqual(
      [
        d.line,
        d.column,
        d.length,
        d.offset,
        d.severity,
        d.command || null,
        d.parameter || null,
        d.parameterName || null,
        d.described,
      ],
      [e.line, e.column, e.length, e.offset, e.severity, e.command, e.parameter, e.parameter_name, e.message],
    );
  });
});

test("the script's line-end rule, and only that, is applied", () => {
  assert.equal(core.withScriptLineEnds("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
  assert.equal(core.withScriptLineEnds("caf\xe9\n"), "caf\xe9\r\n");
  assert.equal(core.withScriptLineEnds("\u{1F600}"), "??");
  assert.deepEqual(core.check("", 0), []);
  assert.throws(() => core.check("PLAYERS=2", 7), { message: /players/ });
});
