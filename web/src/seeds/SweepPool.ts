// Seed tests on every core: one worker per core, each taking the next small
// range of seeds when it is done with its last, so a slow range does not hold
// the others up. Stop ends every worker; the next test starts fresh ones.
import type { Players, SweepRow } from "../core/CoreApi";
import type { SweepReply, SweepTask } from "./protocol";

export interface SweepRequest {
  script: string;
  players: Players[];
  firstSeed: number;
  lastSeed: number;
}

export interface SweepOutcome {
  rows: SweepRow[];
  stopped: boolean;
  seconds: number;
}

const RangesPerWorker = 8;
const LargestRange = 250;

type Queued = { task: SweepTask; onRows?: (rows: SweepRow[]) => void; settle: (reply: SweepReply | null) => void };

class PoolWorker {
  readonly worker = new Worker(new URL("./sweepWorker.ts", import.meta.url), { type: "module" });
  current: Queued | null = null;
  ready = false;

  constructor(onIdle: () => void, onUnavailable: (message: string) => void) {
    this.worker.onmessage = (event: MessageEvent<SweepReply>) => {
      const reply = event.data;
      if (reply.kind === "ready") this.ready = true;
      else if (reply.kind === "unavailable") return onUnavailable(reply.message);
      else if (reply.kind === "rows") return this.current?.onRows?.(reply.rows);
      else {
        this.current?.settle(reply);
        this.current = null;
      }
      onIdle();
    };
    this.worker.onerror = (event) => onUnavailable(event.message || "a seed-test worker could not be started");
  }
}

export class SweepPool {
  private workers: PoolWorker[] = [];
  private queue: Queued[] = [];
  private lastId = 0;
  private stopRequested: (() => void) | null = null;

  constructor(
    readonly size: number,
    private readonly onUnavailable: (message: string) => void,
  ) {}

  async run(request: SweepRequest, onProgress: (rows: SweepRow[]) => void): Promise<SweepOutcome> {
    const started = performance.now();
    const rows: SweepRow[] = [];
    const seeds = request.lastSeed - request.firstSeed + 1;
    const range = Math.max(1, Math.min(LargestRange, Math.ceil(seeds / (this.size * RangesPerWorker))));
    const ranges: Promise<SweepReply | null>[] = [];
    for (let first = request.firstSeed; first <= request.lastSeed; first += range) {
      const task: SweepTask = {
        kind: "sweep",
        id: ++this.lastId,
        script: request.script,
        players: request.players,
        firstSeed: first,
        lastSeed: Math.min(request.lastSeed, first + range - 1),
      };
      ranges.push(
        this.enqueue(task, (batch) => {
          rows.push(...batch);
          onProgress(rows);
        }),
      );
    }
    const stopped = new Promise<"stopped">((resolve) => (this.stopRequested = () => resolve("stopped")));
    const ended = await Promise.race([Promise.all(ranges), stopped]);
    this.stopRequested = null;
    return { rows, stopped: ended === "stopped", seconds: (performance.now() - started) / 1000 };
  }

  // The level of one run, drawn at one pixel per cell; null when stopped first.
  async thumbnail(script: string, players: Players, seed: number): Promise<ImageData | null> {
    const reply = await this.enqueue({ kind: "thumbnail", id: ++this.lastId, script, players, seed });
    if (!reply || reply.kind !== "thumbnail") return null;
    return new ImageData(new Uint8ClampedArray(reply.pixels), reply.size, reply.size);
  }

  stop(): void {
    for (const worker of this.workers) worker.worker.terminate();
    for (const queued of [...this.queue, ...this.workers.map((worker) => worker.current)]) queued?.settle(null);
    this.workers = [];
    this.queue = [];
    this.stopRequested?.();
  }

  private enqueue(task: SweepTask, onRows?: (rows: SweepRow[]) => void): Promise<SweepReply | null> {
    return new Promise((settle) => {
      this.queue.push({ task, onRows, settle });
      if (this.workers.length === 0)
        for (let count = 0; count < this.size; ++count)
          this.workers.push(
            new PoolWorker(
              () => this.dispatch(),
              (message) => this.fail(message),
            ),
          );
      this.dispatch();
    });
  }

  private dispatch(): void {
    for (const worker of this.workers) {
      if (!worker.ready || worker.current || this.queue.length === 0) continue;
      worker.current = this.queue.shift()!;
      worker.worker.postMessage(worker.current.task);
    }
  }

  private fail(message: string): void {
    this.stop();
    this.onUnavailable(message);
  }
}
