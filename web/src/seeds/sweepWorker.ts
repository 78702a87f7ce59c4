// One worker of a seed test: runs its share of seeds on its own thread and
// sends the rows back in batches, so the page counts progress without a
// message per run. It also draws small pictures of single runs.
import { loadCore } from "../core/loadCore";
import type { SweepRow } from "../core/CoreApi";
import type { SweepReply, SweepTask } from "./protocol";

const BatchInterval = 100;
const ThumbnailPixelsPerCell = 1;

const reply = (message: SweepReply, transfer: Transferable[] = []) => self.postMessage(message, { transfer });

const core = loadCore();
core.then(
  () => reply({ kind: "ready" }),
  (error: unknown) => reply({ kind: "unavailable", message: String(error) }),
);

self.onmessage = async (event: MessageEvent<SweepTask>) => {
  const task = event.data;
  const generator = await core;
  const script = generator.withScriptLineEnds(task.script);
  if (task.kind === "thumbnail") {
    const result = generator.generate(script, task.players, task.seed);
    const pixels = generator.picture(result.level, ThumbnailPixelsPerCell).slice();
    reply({ kind: "thumbnail", id: task.id, pixels, size: 128 * ThumbnailPixelsPerCell }, [pixels.buffer]);
    return;
  }
  let batch: SweepRow[] = [];
  let sentAt = performance.now();
  generator.sweep(script, task.players, task.firstSeed, task.lastSeed, (row) => {
    batch.push(row);
    if (performance.now() - sentAt < BatchInterval) return;
    reply({ kind: "rows", id: task.id, rows: batch });
    batch = [];
    sentAt = performance.now();
  });
  if (batch.length) reply({ kind: "rows", id: task.id, rows: batch });
  reply({ kind: "done", id: task.id });
};
