// Runs generations in a Web Worker, one at a time. A second worker waits
// ready beside it: Stop ends the running worker at once (a generation cannot
// be interrupted from outside any other way) and the waiting one takes over,
// so the next run starts without waiting for the core to load again. The
// first worker starts loading as soon as the runner exists, beside the page's
// own copy of the core; the waiting one only once the first is ready, so the
// two do not compete for the first level.
import type { GenerationResult, Players, Progress } from "../core/CoreApi";
import type { GenerationReply, GenerationRequest } from "./protocol";

export interface RunHandlers {
  progress: (progress: Progress) => void;
  finished: (result: GenerationResult) => void;
  unavailable: (message: string) => void;
}

class GenerationWorker {
  readonly worker = new Worker(new URL("./generationWorker.ts", import.meta.url), { type: "module" });
  readonly ready: Promise<boolean>;

  constructor(onUnavailable: (message: string) => void, onReply: (reply: GenerationReply) => void) {
    this.ready = new Promise((resolve) => {
      this.worker.onmessage = (event: MessageEvent<GenerationReply>) => {
        const reply = event.data;
        if (reply.kind === "ready") resolve(true);
        else if (reply.kind === "unavailable") {
          onUnavailable(reply.message);
          resolve(false);
        } else onReply(reply);
      };
      this.worker.onerror = (event) => {
        onUnavailable(event.message || "the generator could not be started");
        resolve(false);
      };
    });
  }
}

export class GenerationRunner {
  private handlers: RunHandlers | null = null;
  private unavailableMessage: string | null = null; // said before the handlers came
  private active: GenerationWorker;
  private standby: GenerationWorker | null = null;
  private runningId = 0; // 0 when idle
  private lastId = 0;

  constructor() {
    this.active = this.spawnActive();
  }

  connect(handlers: RunHandlers): void {
    this.handlers = handlers;
    if (this.unavailableMessage !== null) handlers.unavailable(this.unavailableMessage);
  }

  get running(): boolean {
    return this.runningId !== 0;
  }

  // Resolves when a worker has its core, so the page can say it is ready.
  get ready(): Promise<boolean> {
    return this.active.ready;
  }

  run(script: string, players: Players, seed: number): void {
    if (this.running) throw new Error("a generation is already running");
    const request: GenerationRequest = { id: ++this.lastId, script, players, seed };
    this.runningId = request.id;
    const worker = this.active;
    void worker.ready.then((ready) => {
      if (ready && this.active === worker && this.runningId === request.id) worker.worker.postMessage(request);
    });
  }

  // True when a run was going and has been ended.
  stop(): boolean {
    if (!this.running) return false;
    this.active.worker.terminate();
    this.runningId = 0;
    const waiting = this.standby;
    this.standby = null;
    if (waiting) this.promote(waiting);
    else this.active = this.spawnActive();
    return true;
  }

  private spawnActive(): GenerationWorker {
    const worker = this.spawn();
    this.promote(worker);
    return worker;
  }

  private promote(worker: GenerationWorker): void {
    this.active = worker;
    void worker.ready.then((ready) => {
      if (ready && this.active === worker && !this.standby) this.standby = this.spawn();
    });
  }

  private spawn(): GenerationWorker {
    const slot: GenerationWorker = new GenerationWorker(
      (message) => {
        if (this.handlers) this.handlers.unavailable(message);
        else this.unavailableMessage = message;
      },
      (reply) => {
        if (slot !== this.active || !("id" in reply) || reply.id !== this.runningId) return;
        if (reply.kind === "progress") this.handlers?.progress(reply.progress);
        else if (reply.kind === "result") {
          this.runningId = 0;
          this.handlers?.finished(reply.result);
        }
      },
    );
    return slot;
  }
}
