// Generate, Stop and Live mode, and what the page shows of a run: while it
// goes, the phase, the elapsed time, the progress log and the line being run;
// when it ends, the new level, its statistics and the time taken, and the
// result text exactly as the tool prints it. The seed box shows the seed of
// the level on screen; with Keep seed, Generate runs that seed again; Live
// mode regenerates at that seed after each pause in editing, so only the
// edit changes the level.
import type { GenerationResult, Players, Progress } from "../core/CoreApi";
import { newSeed, seedFromText } from "../core/seeds";
import type { LevelOnScreen } from "../level/LevelOnScreen";
import type { GenerationRunner } from "./GenerationRunner";

const LivePauseMs = 300;
const ClockTickMs = 100;
const StoppedText = "Generation stopped";

export interface RunElements {
  generateButton: HTMLButtonElement;
  stopButton: HTMLButtonElement;
  seedBox: HTMLInputElement;
  keepSeedBox: HTMLInputElement;
  liveBox: HTMLInputElement;
  resultLine: HTMLElement; // role="status"
  runState: HTMLElement;
  progressBar: HTMLProgressElement;
  mapStats: HTMLElement; // the statistics, or the phases while a run goes
  timeTaken: HTMLElement;
  runLog: HTMLElement;
}

export interface RunSubjects {
  script: () => string;
  players: () => Players;
  showRunLines: (running: number, failed: number) => void;
  showLevel: (level: LevelOnScreen, result: GenerationResult) => void;
  onUnavailable: (message: string) => void;
}

const shownText = (text: string) => text.replace(/\r\n/g, "\n");

export class RunController {
  private started = 0;
  private clock = 0;
  private liveTimer = 0;
  private live = false; // the run going came from Live mode
  private given: { script: string; players: Players } = { script: "", players: 0 }; // what the run going was given
  private phases: string[] = [];
  private runningLine = 0;
  private failedLine = 0;
  private statsBeforeRun = { stats: "", time: "" }; // what the statistics box showed before the run

  constructor(
    private readonly runner: GenerationRunner,
    private readonly elements: RunElements,
    private readonly subjects: RunSubjects,
  ) {
    runner.connect({
      progress: (progress) => this.takeProgress(progress),
      finished: (result) => this.finish(result),
      unavailable: (message) => {
        this.runner.stop();
        this.showIdle();
        subjects.onUnavailable(message);
      },
    });
    elements.stopButton.disabled = true;
  }

  get ready(): Promise<boolean> {
    return this.runner.ready;
  }

  get running(): boolean {
    return this.runner.running;
  }

  heldSeed(): number | null {
    return seedFromText(this.elements.seedBox.value);
  }

  // Generate: the seed in the box with Keep seed, else a new one.
  generate(): void {
    if (this.running) return;
    const seed = this.elements.keepSeedBox.checked ? this.heldSeed() : null;
    this.start(seed ?? newSeed(), false);
  }

  generateWithNewSeed(): void {
    if (this.running) this.stop();
    this.start(newSeed(), false);
  }

  generateWithSeed(seed: number): void {
    if (this.running) this.stop();
    this.elements.seedBox.value = String(seed);
    this.start(seed, false);
  }

  stop(): void {
    performance.mark("stop-asked");
    if (!this.runner.stop()) return;
    this.showIdle();
    this.elements.resultLine.textContent = StoppedText;
    this.elements.resultLine.classList.remove("stale");
    this.showStatsBeforeRun();
    performance.mark("stop-done");
  }

  private showStatsBeforeRun(): void {
    this.elements.mapStats.textContent = this.statsBeforeRun.stats;
    this.elements.timeTaken.textContent = this.statsBeforeRun.time;
  }

  // Each edit and player change restarts the pause; the run comes after it.
  scheduleLive(): void {
    window.clearTimeout(this.liveTimer);
    if (!this.elements.liveBox.checked) return;
    this.liveTimer = window.setTimeout(() => this.runLive(), LivePauseMs);
  }

  cancelLive(): void {
    window.clearTimeout(this.liveTimer);
  }

  private runLive(): void {
    performance.mark("live-run-start");
    if (this.running) {
      // The stale run is ended and the new one starts on the worker waiting beside it.
      this.runner.stop();
      this.showIdle();
    }
    this.start(this.heldSeed() ?? newSeed(), true);
  }

  private start(seed: number, live: boolean): void {
    this.live = live;
    this.phases = [];
    this.started = performance.now();
    performance.mark("run-start");
    const { elements } = this;
    elements.generateButton.disabled = true;
    elements.stopButton.disabled = false;
    elements.seedBox.value = String(seed);
    if (!elements.resultLine.classList.contains("stale"))
      this.statsBeforeRun = { stats: elements.mapStats.textContent ?? "", time: elements.timeTaken.textContent ?? "" };
    // A Live run replaces the result in a moment: the old one is greyed, not blanked, so typing does not flicker.
    if (live) elements.resultLine.classList.add("stale");
    else elements.resultLine.textContent = "";
    elements.progressBar.value = 0;
    elements.progressBar.hidden = false;
    document.body.classList.add("running");
    this.clock = window.setInterval(() => this.showRunState(), ClockTickMs);
    this.showRunState();
    this.given = { script: this.subjects.script(), players: this.subjects.players() };
    this.runner.run(this.given.script, this.given.players, seed);
  }

  private takeProgress(progress: Progress): void {
    if (progress.phase && this.phases[this.phases.length - 1] !== progress.phase) {
      this.phases.push(progress.phase);
      if (!this.live) {
        this.elements.mapStats.textContent = this.phases.join("\n");
        this.elements.timeTaken.textContent = "";
      }
    }
    this.elements.progressBar.value = progress.step;
    if (progress.line !== this.runningLine) {
      this.runningLine = progress.line;
      this.subjects.showRunLines(this.runningLine, this.failedLine);
    }
    this.showRunState();
  }

  private showRunState(): void {
    const seconds = ((performance.now() - this.started) / 1000).toFixed(1);
    const phase = this.phases[this.phases.length - 1] ?? "Starting";
    const line = this.runningLine ? ` · line ${this.runningLine}` : "";
    this.elements.runState.textContent = `Running: ${phase}${line} · ${seconds} s`;
  }

  private showIdle(): void {
    window.clearInterval(this.clock);
    const { elements } = this;
    elements.generateButton.disabled = false;
    elements.stopButton.disabled = true;
    elements.progressBar.hidden = true;
    elements.runState.textContent = "";
    document.body.classList.remove("running");
    this.runningLine = 0;
    this.subjects.showRunLines(0, this.failedLine);
  }

  private finish(result: GenerationResult): void {
    const seconds = (performance.now() - this.started) / 1000;
    this.showIdle();
    const { elements } = this;
    elements.resultLine.classList.remove("stale");
    elements.resultLine.textContent = result.resultText;
    elements.resultLine.dataset.outcome = result.outcome;
    elements.runLog.textContent = shownText(result.progressLog);
    if (result.outcome === "stopped") {
      this.showStatsBeforeRun();
      return;
    }
    elements.seedBox.value = String(result.seed);
    elements.mapStats.textContent = shownText(result.statsText);
    elements.timeTaken.textContent = `Time Taken : ${seconds.toFixed(1)} second(s)`;
    this.failedLine = result.outcome === "script-failed" ? result.errorLine : 0;
    this.subjects.showRunLines(0, this.failedLine);
    this.subjects.showLevel(
      {
        level: result.level,
        header: result.header,
        seed: result.seed,
        players: this.given.players,
        script: this.given.script,
        openedFrom: null,
        complete: result.ok,
      },
      result,
    );
    performance.mark(this.live ? "live-preview-drawn" : "preview-drawn");
  }
}
