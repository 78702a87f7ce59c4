// Runs generations in a Web Worker, one at a time. A second worker waits
// ready beside it: Stop ends the running worker at once (a generation cannot
// be interrupted from outside any other way) and the waiting one takes over,
// so the next run starts without waiting for the core to load again.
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

  constructor(handlers: RunHandlers, onReply: (reply: GenerationReply) => void) {
    this.ready = new Promise((resolve) => {
      this.worker.onmessage = (event: MessageEvent<GenerationReply>) => {
        const reply = event.data;
        if (reply.kind === "ready") resolve(true);
        else if (reply.kind === "unavailable") {
          handlers.unavailable(reply.message);
          resolve(false);
        } else onReply(reply);
      };
      this.worker.onerror = (event) => {
        handlers.unavailable(event.message || "the generator could not be started");
        resolve(false);
      };
    });
  }
}

export class GenerationRunner {
  private active: GenerationWorker;
  private standby: GenerationWorker;
  private runningId = 0; // 0 when idle
  private lastId = 0;

  constructor(private readonly handlers: RunHandlers) {
    this.active = this.spawn();
    this.standby = this.spawn();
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
    this.active = this.standby;
    this.standby = this.spawn();
    this.runningId = 0;
    return true;
  }

  private spawn(): GenerationWorker {
    const slot: GenerationWorker = new GenerationWorker(this.handlers, (reply) => {
      if (slot !== this.active || !("id" in reply) || reply.id !== this.runningId) return;
      if (reply.kind === "progress") this.handlers.progress(reply.progress);
      else if (reply.kind === "result") {
        this.runningId = 0;
        this.handlers.finished(reply.result);
      }
    });
    return slot;
  }
}
