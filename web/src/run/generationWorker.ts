// One generation at a time, off the page's thread. Progress goes to the page
// when the phase or the line changes, and at most every 50 ms otherwise, so a
// run of many small steps does not flood the page. Stopping a run ends the
// whole worker: the page starts a fresh one.
import { loadCore } from "../core/loadCore";
import type { Progress } from "../core/CoreApi";
import type { GenerationReply, GenerationRequest } from "./protocol";

const ProgressInterval = 50;

const reply = (message: GenerationReply, transfer: Transferable[] = []) => self.postMessage(message, { transfer });

const core = loadCore();
core.then(
  () => reply({ kind: "ready" }),
  (error: unknown) => reply({ kind: "unavailable", message: String(error) }),
);

self.onmessage = async (event: MessageEvent<GenerationRequest>) => {
  const request = event.data;
  const generator = await core;
  let sent: Progress | null = null;
  let sentAt = 0;
  const result = generator.generate(
    generator.withScriptLineEnds(request.script),
    request.players,
    request.seed,
    (progress) => {
      const now = performance.now();
      if (sent && sent.phase === progress.phase && sent.line === progress.line && now - sentAt < ProgressInterval)
        return;
      sent = { phase: progress.phase, step: progress.step, line: progress.line };
      sentAt = now;
      reply({ kind: "progress", id: request.id, progress: sent });
    },
  );
  // Copies: the core's arrays may be views into its memory, which must not be handed away.
  const level = result.level.slice();
  const header = result.header.slice();
  reply({ kind: "result", id: request.id, result: { ...result, level, header } }, [level.buffer, header.buffer]);
};
