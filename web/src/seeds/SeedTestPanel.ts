// The seed test: a range of seeds and player counts run on every core, with
// progress, then the summary as the core groups it (failures by result text,
// the spread of the figures, the least fair seeds), with a small picture of
// each seed it names. A click on a seed shows that run in the workbench.
import type { CoreApi, FigureSpread, Players, SweepSummary } from "../core/CoreApi";
import { PlayerChoices } from "../core/players";
import { seedFromText } from "../core/seeds";
import { storage } from "../storage/settings";
import { SweepPool, type SweepRequest } from "./SweepPool";

const LargestTest = 1_000_000;
const ThumbnailsPerGroup = 5;

export interface SeedTestElements {
  firstSeed: HTMLInputElement;
  lastSeed: HTMLInputElement;
  playerBoxes: HTMLInputElement[]; // ?, 1, 2, 3, 4
  runCount: HTMLElement;
  runButton: HTMLButtonElement;
  stopButton: HTMLButtonElement;
  progress: HTMLProgressElement;
  status: HTMLElement;
  results: HTMLElement;
}

export interface SeedTestSubjects {
  core: CoreApi;
  script: () => string;
  scriptName: () => string;
  showRun: (seed: number, players: Players) => void;
  onUnavailable: (message: string) => void;
}

function spreadTable(spreads: FigureSpread[], shown: (value: number) => string): HTMLTableElement {
  const table = document.createElement("table");
  table.className = "figures";
  table.innerHTML = "<thead><tr><th></th><th>Minimum</th><th>Median</th><th>Maximum</th></tr></thead>";
  const body = table.appendChild(document.createElement("tbody"));
  for (const spread of spreads) {
    const row = body.appendChild(document.createElement("tr"));
    for (const text of [spread.name, shown(spread.minimum), shown(spread.median), shown(spread.maximum)])
      row.appendChild(document.createElement("td")).textContent = text;
  }
  return table;
}

const runWord = (count: number) => (count === 1 ? "1 run" : `${count} runs`);
const playersLabel = (players: Players) => (players === 0 ? "?" : String(players));

export class SeedTestPanel {
  private readonly pool: SweepPool;
  private running = false;
  private tested: SweepRequest | null = null;

  constructor(
    private readonly elements: SeedTestElements,
    private readonly subjects: SeedTestSubjects,
  ) {
    this.pool = new SweepPool(Math.max(1, navigator.hardwareConcurrency || 2), (message) => {
      this.finishRunning();
      subjects.onUnavailable(message);
    });
    const kept = storage.settings();
    elements.firstSeed.value = String(kept.sweepFirstSeed);
    elements.lastSeed.value = String(kept.sweepLastSeed);
    elements.playerBoxes.forEach((box, index) => (box.checked = kept.sweepPlayers.includes(PlayerChoices[index])));
    for (const input of [elements.firstSeed, elements.lastSeed, ...elements.playerBoxes])
      input.addEventListener("input", () => this.showRunCount());
    for (const input of [elements.firstSeed, elements.lastSeed])
      input.addEventListener("keydown", (event) => {
        if (event.key === "Enter") void this.run();
      });
    elements.runButton.addEventListener("click", () => void this.run());
    elements.stopButton.addEventListener("click", () => this.stop());
    elements.stopButton.disabled = true;
    elements.progress.hidden = true;
    this.showRunCount();
  }

  // The test asked for, or why it cannot run.
  private request(): SweepRequest | string {
    const firstSeed = seedFromText(this.elements.firstSeed.value);
    const lastSeed = seedFromText(this.elements.lastSeed.value);
    const players = PlayerChoices.filter((_, index) => this.elements.playerBoxes[index].checked);
    if (firstSeed === null || lastSeed === null) return "Seeds are whole numbers from 0 to 4294967295";
    if (firstSeed > lastSeed) return "The first seed is after the last";
    if (players.length === 0) return "Choose at least one player count";
    const runs = (lastSeed - firstSeed + 1) * players.length;
    if (runs > LargestTest) return `At most ${LargestTest} runs in one test`;
    return { script: this.subjects.script(), players, firstSeed, lastSeed };
  }

  private showRunCount(): void {
    const asked = this.request();
    this.elements.runCount.textContent =
      typeof asked === "string" ? asked : runWord((asked.lastSeed - asked.firstSeed + 1) * asked.players.length);
    this.elements.runButton.disabled = typeof asked === "string" || this.running;
  }

  async run(): Promise<void> {
    const asked = this.request();
    if (typeof asked === "string" || this.running) return;
    storage.updateSettings({
      sweepFirstSeed: asked.firstSeed,
      sweepLastSeed: asked.lastSeed,
      sweepPlayers: asked.players,
    });
    this.tested = asked;
    this.running = true;
    const total = (asked.lastSeed - asked.firstSeed + 1) * asked.players.length;
    const { elements } = this;
    elements.results.replaceChildren();
    elements.progress.max = total;
    elements.progress.value = 0;
    elements.progress.hidden = false;
    elements.status.textContent = "Running...";
    elements.runButton.disabled = true;
    elements.stopButton.disabled = false;
    const outcome = await this.pool.run(asked, (rows) => {
      elements.progress.value = rows.length;
      if (!elements.stopButton.disabled)
        elements.status.textContent = `${rows.length} of ${total} runs, ${rows.filter((row) => !row.ok).length} failed so far`;
    });
    this.finishRunning();
    const rows = outcome.rows;
    const summary = this.subjects.core.summarizeSweep(
      this.subjects.core.withScriptLineEnds(asked.script),
      asked.players,
      rows,
      {
        scriptName: this.subjects.scriptName(),
        firstSeed: asked.firstSeed,
        lastSeed: asked.lastSeed,
        workers: this.pool.size,
        elapsedSeconds: outcome.seconds,
        stopped: outcome.stopped,
      },
    );
    const perSecond = outcome.seconds > 0 ? Math.round(rows.length / outcome.seconds) : rows.length;
    const runs = outcome.stopped ? `Stopped after ${rows.length} of ${total} runs` : runWord(rows.length);
    elements.status.textContent = `${runs}, ${summary.runs - summary.succeeded} failed, ${perSecond} runs per second`;
    elements.status.dataset.runsPerSecond = String(rows.length / Math.max(outcome.seconds, 1e-3));
    this.showSummary(summary);
  }

  stop(): void {
    if (!this.running) return;
    this.elements.stopButton.disabled = true;
    this.elements.status.textContent = "Stopping...";
    this.pool.stop();
  }

  // Whether the script has moved on since the test on screen.
  noteScriptChanged(): void {
    if (this.running || !this.tested || this.elements.results.childElementCount === 0) return;
    const changed = this.subjects.script() !== this.tested.script;
    this.elements.results.classList.toggle("outdated", changed);
    this.elements.results.title = changed
      ? "The script has changed since this test: its seeds may now give other levels."
      : "";
  }

  private finishRunning(): void {
    this.running = false;
    this.elements.stopButton.disabled = true;
    this.elements.progress.hidden = true;
    this.showRunCount();
  }

  private showSummary(summary: SweepSummary): void {
    const tested = this.tested!;
    const sections: HTMLElement[] = [];
    const heading = (text: string) => {
      const element = document.createElement("h4");
      element.textContent = text;
      return element;
    };

    const tally = document.createElement("p");
    tally.className = "tally";
    tally.textContent = summary.byPlayers
      .map(
        (count) =>
          `${playersLabel(count.requestedPlayers as Players)} players: ${count.succeeded} of ${count.runs} succeeded`,
      )
      .join(" · ");
    sections.push(tally);

    if (summary.failures.length) {
      sections.push(heading("Failures, most frequent first"));
      const list = document.createElement("ol");
      list.className = "failure-groups";
      for (const group of summary.failures) {
        const item = list.appendChild(document.createElement("li"));
        const title = item.appendChild(document.createElement("div"));
        title.className = "group-title";
        title.textContent = `${group.count} × ${group.resultText}`;
        item.append(this.runButtons(tested, group.firstRuns.slice(0, ThumbnailsPerGroup)));
      }
      sections.push(list);
    } else {
      sections.push(heading("No run failed"));
    }

    if (summary.leastFair.length) {
      sections.push(heading("Least fair, weakest player's share first"));
      sections.push(
        this.runButtons(
          tested,
          summary.leastFair.map((run) => ({ ...run, note: run.weakest.toFixed(2) })),
        ),
      );
    }

    if (summary.figures.length) {
      sections.push(heading(`Figures of the ${summary.figureRuns} succeeded runs`));
      sections.push(spreadTable(summary.figures, (value) => String(value)));
    }
    if (summary.fairness.length) {
      sections.push(heading(`Weakest / strongest player, over ${summary.fairnessRuns} runs with two sites or more`));
      sections.push(spreadTable(summary.fairness, (value) => value.toFixed(2)));
    }

    const asPrinted = document.createElement("details");
    asPrinted.innerHTML = "<summary>The summary as the command-line tool prints it</summary>";
    const text = asPrinted.appendChild(document.createElement("pre"));
    text.className = "summary-text";
    text.textContent = summary.text.replace(/\r\n/g, "\n");
    sections.push(asPrinted);

    this.elements.results.classList.remove("outdated");
    this.elements.results.replaceChildren(...sections);
  }

  private runButtons(
    tested: SweepRequest,
    runs: { seed: number; requestedPlayers: number; note?: string }[],
  ): HTMLElement {
    const strip = document.createElement("div");
    strip.className = "runs";
    for (const run of runs) {
      const players = run.requestedPlayers as Players;
      const button = strip.appendChild(document.createElement("button"));
      button.type = "button";
      button.className = "run";
      button.dataset.seed = String(run.seed);
      button.dataset.players = String(players);
      button.title = "Show this run in the workbench";
      const picture = button.appendChild(document.createElement("canvas"));
      picture.width = picture.height = 128;
      const label = button.appendChild(document.createElement("span"));
      label.textContent = `seed ${run.seed} · ${playersLabel(players)} players${run.note ? ` · ${run.note}` : ""}`;
      button.addEventListener("click", () => this.subjects.showRun(run.seed, players));
      void this.pool.thumbnail(tested.script, players, run.seed).then((image) => {
        if (image) picture.getContext("2d")!.putImageData(image, 0, 0);
      });
    }
    return strip;
  }
}
