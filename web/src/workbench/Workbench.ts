// The workbench: builds the page's parts and connects them. Each part does
// one thing (editor, map, run, seed test, files); this file only says who
// tells whom.
import { nextDiagnostic, previousDiagnostic, forceLinting } from "@codemirror/lint";
import type { CoreApi, GenerationResult, Players } from "../core/CoreApi";
import { PlayerChoices, playersCaption } from "../core/players";
import { newSeed } from "../core/seeds";
import { ProblemsList } from "../editor/problemsList";
import { showRunLines } from "../editor/runMarks";
import { ScriptEditor } from "../editor/scriptEditor";
import { openDroppedFiles } from "../files/dropAnywhere";
import { FileCommands } from "../files/FileCommands";
import { OtherKeys, type PageAction } from "../keyboard/actions";
import { bindShortcuts, labelButtons } from "../keyboard/shortcuts";
import { actionButton, byId } from "../layout/elements";
import { Notice } from "../layout/notice";
import { Tabs } from "../layout/tabs";
import type { LevelOnScreen } from "../level/LevelOnScreen";
import { attachMapPointer } from "../preview/mapPointer";
import { MapView } from "../preview/MapView";
import { rectangleText, writeRectangle } from "../preview/rectanglePick";
import type { GenerationRunner } from "../run/GenerationRunner";
import { RunController } from "../run/RunController";
import { SeedTestPanel } from "../seeds/SeedTestPanel";
import { readShareHash, shareHash } from "../share/shareLink";
import { FairnessTable } from "../stats/fairnessTable";
import { storage } from "../storage/settings";
import { ScriptDocument, type ScriptSource } from "./ScriptDocument";

export class Workbench {
  private readonly notice: Notice;
  private readonly playersBox = byId("players", HTMLSelectElement);
  private readonly seedBox = byId("seedBox", HTMLInputElement);
  private readonly keepSeedBox = byId("keepSeed", HTMLInputElement);
  private readonly liveBox = byId("live", HTMLInputElement);
  private readonly resultLine = byId("resultLine", HTMLDivElement);
  private readonly mapStats = byId("mapStats", HTMLPreElement);
  private readonly timeTaken = byId("timeTaken", HTMLParagraphElement);
  private readonly zoomLevel = byId("zoomLevel", HTMLOutputElement);
  private readonly canvas = byId("map", HTMLCanvasElement);
  private readonly tabs = new Tabs(byId("problemsTab", HTMLButtonElement).parentElement!);
  private readonly editor: ScriptEditor;
  private readonly document: ScriptDocument;
  private readonly map: MapView;
  private readonly run: RunController;
  private readonly seedTest: SeedTestPanel;
  private readonly files: FileCommands;
  private readonly fairness = new FairnessTable(
    byId("fairnessHeading", HTMLParagraphElement),
    byId("fairnessTable", HTMLTableElement),
  );
  private levelOnScreen: LevelOnScreen | null = null;
  private cursorLine = 1;

  constructor(
    private readonly core: CoreApi,
    runner: GenerationRunner,
    notice: Notice,
  ) {
    this.notice = notice;
    const settings = storage.settings();
    for (const players of PlayerChoices) this.playersBox.add(new Option(playersCaption(players), String(players)));
    this.players = storage.players();
    this.seedBox.value = String(storage.seed() ?? "");
    this.keepSeedBox.checked = settings.keepSeed;
    this.liveBox.checked = settings.live;

    const storedScript = storage.script();
    const problems = new ProblemsList(
      byId("problems", HTMLUListElement),
      byId("problemCount", HTMLSpanElement),
      () => this.editor.view,
    );
    this.editor = new ScriptEditor({
      parent: byId("editor", HTMLDivElement),
      text: storedScript ?? core.defaultScript(),
      core,
      players: () => this.players,
      onFindings: (findings) => problems.show(findings),
      onEdit: () => this.scriptEdited(),
      onCursorLine: (line) => this.showEditedLine(line),
    });
    this.document = new ScriptDocument(
      byId("scriptName", HTMLSpanElement),
      byId("unsavedMark", HTMLSpanElement),
      this.editor.text(),
    );
    if (storedScript === null) this.document.loaded("example", this.editor.text());

    this.map = new MapView(this.canvas, core, settings.pixelsPerCell);
    this.map.showStartWords("Generate a level\n(Ctrl+Enter)");
    this.showZoom(this.map.pixelsPerCell);
    this.attachMap();

    this.run = new RunController(
      runner,
      {
        generateButton: actionButton("generate"),
        stopButton: actionButton("stop"),
        seedBox: this.seedBox,
        keepSeedBox: this.keepSeedBox,
        liveBox: this.liveBox,
        resultLine: this.resultLine,
        runState: byId("runState", HTMLSpanElement),
        progressBar: byId("runProgress", HTMLProgressElement),
        mapStats: this.mapStats,
        timeTaken: this.timeTaken,
        runLog: byId("runLog", HTMLPreElement),
      },
      {
        script: () => this.editor.text(),
        players: () => this.players,
        showRunLines: (running, failed) => showRunLines(this.editor.view, { running, failed }),
        showLevel: (level, result) => this.showGenerated(level, result),
        onUnavailable: (message) => this.notice.show(`The generator could not run: ${message}`, "problem"),
      },
    );

    this.seedTest = new SeedTestPanel(
      {
        firstSeed: byId("firstSeed", HTMLInputElement),
        lastSeed: byId("lastSeed", HTMLInputElement),
        playerBoxes: [...document.querySelectorAll<HTMLInputElement>("input.sweepPlayers")],
        runCount: byId("sweepRunCount", HTMLSpanElement),
        runButton: byId("sweepRun", HTMLButtonElement),
        stopButton: byId("sweepStop", HTMLButtonElement),
        progress: byId("sweepProgress", HTMLProgressElement),
        status: byId("sweepStatus", HTMLSpanElement),
        results: byId("sweepResults", HTMLDivElement),
      },
      {
        core,
        script: () => this.editor.text(),
        scriptName: () => this.document.fileName,
        showRun: (seed, players) => this.showSweepRun(seed, players),
        onUnavailable: (message) => this.notice.show(`The seed test could not run: ${message}`, "problem"),
      },
    );

    this.files = new FileCommands({
      core,
      notice,
      document: this.document,
      editor: () => this.editor.view,
      levelOnScreen: () => this.levelOnScreen,
      loadScript: (fileName, text) => this.loadScript({ fileName }, text),
      showOpenedLevel: (level) => this.showOpened(level),
    });
    actionButton("saveToFolder").hidden = !this.files.folderSaving;
    openDroppedFiles(byId("dropCover", HTMLDivElement), (files) => void this.files.open(files));

    this.connectControls();
    const actions = this.actions();
    labelButtons(actions);
    bindShortcuts(actions);
    this.fillKeysDialog(actions);
    window.addEventListener("hashchange", () => this.openShareLink());
  }

  private get players(): Players {
    return Number(this.playersBox.value) as Players;
  }

  private set players(players: Players) {
    this.playersBox.value = String(players);
  }

  // The first level: a share link's run, else the kept seed or a new one.
  async start(): Promise<void> {
    this.resultLine.textContent = "";
    if (!(await this.run.ready)) return;
    performance.mark("generator-ready");
    if (this.openShareLink()) return;
    const seed = storage.seed();
    if (seed !== null) this.run.generateWithSeed(seed);
    else this.run.generateWithNewSeed();
  }

  // True when the address held a share link, which is then loaded and run.
  private openShareLink(): boolean {
    const shared = readShareHash(location.hash);
    if (!shared) return false;
    this.loadScript("link", shared.script);
    if (shared.players !== null) {
      this.players = shared.players;
      storage.setPlayers(shared.players);
    }
    this.run.generateWithSeed(shared.seed ?? newSeed());
    return true;
  }

  private connectControls(): void {
    this.playersBox.addEventListener("change", () => {
      storage.setPlayers(this.players);
      forceLinting(this.editor.view);
      this.run.scheduleLive();
    });
    this.keepSeedBox.addEventListener("change", () => storage.updateSettings({ keepSeed: this.keepSeedBox.checked }));
    this.liveBox.addEventListener("change", () => {
      storage.updateSettings({ live: this.liveBox.checked });
      if (this.liveBox.checked) this.run.scheduleLive();
      else this.run.cancelLive();
    });
    this.seedBox.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      const seed = this.run.heldSeed();
      if (seed === null) this.notice.show("A seed is a whole number from 0 to 4294967295.", "problem");
      else this.run.generateWithSeed(seed);
    });
  }

  private actions(): PageAction[] {
    const outsideText = "outside-text" as const;
    const zoomTo = (pixelsPerCell: number) => this.showZoom(this.map.setZoom(pixelsPerCell));
    return [
      {
        name: "generate",
        description: "Run the script in the editor",
        keys: "Ctrl+Enter",
        run: () => this.run.generate(),
      },
      {
        name: "stop",
        description: "Stop the running generation",
        keys: "Escape",
        run: () => this.run.stop(),
        when: () => this.run.running,
      },
      {
        name: "newSeed",
        description: "Generate with a new seed",
        keys: "Alt+N",
        run: () => this.run.generateWithNewSeed(),
      },
      {
        name: "focusSeed",
        description: "Type a seed (Enter generates with it)",
        keys: "Alt+S",
        run: () => this.seedBox.select(),
      },
      {
        name: "keepSeed",
        description: "Keep seed: Generate uses the seed in the box instead of a new one",
        keys: "Alt+K",
        run: () => this.keepSeedBox.click(),
      },
      {
        name: "live",
        description: "Live: regenerate with the seed in the box after each pause in editing",
        keys: "Alt+L",
        run: () => this.liveBox.click(),
      },
      {
        name: "players",
        description: "Player count: ? lets the script's PLAYERS line choose",
        keys: "Alt+P",
        run: () => this.cyclePlayers(),
      },
      {
        name: "newScript",
        description: "Start a new script from the built-in example",
        keys: "Alt+Shift+N",
        run: () => this.newScript(),
      },
      {
        name: "openScript",
        description: "Open a script file into the editor",
        keys: "Ctrl+Shift+O",
        run: () => this.files.chooseScript(),
      },
      {
        name: "saveScript",
        description: "Save the script in the editor",
        keys: "Ctrl+Shift+S",
        run: () => void this.files.saveScript(),
      },
      {
        name: "openLevel",
        description: "Open a level file, with its header file",
        keys: "Ctrl+O",
        run: () => this.files.chooseLevel(),
      },
      {
        name: "downloadLevel",
        description: "Download the level file and its header file",
        keys: "Ctrl+S",
        run: () => this.files.downloadLevel(),
      },
      {
        name: "downloadPicture",
        description: "Download the map as a 384 × 384 PNG picture",
        keys: "Ctrl+Shift+P",
        run: () => this.files.downloadPicture(),
      },
      {
        name: "saveToFolder",
        description:
          "Save the level pair into the folder picked last, such as the game's levels folder; with Shift, pick another folder",
        keys: "Ctrl+Alt+S / Ctrl+Alt+Shift+S",
        run: (event) => void this.files.saveToFolder(event?.shiftKey ?? false),
      },
      {
        name: "copyLink",
        description: "Copy a link that opens this script at this seed and player count",
        keys: "Ctrl+Shift+L",
        run: () => void this.copyLink(),
      },
      {
        name: "testSeeds",
        description: "Test Seeds: run the script over many seeds",
        keys: "Alt+T",
        run: () => this.showSeedTest(),
      },
      {
        name: "focusEditor",
        description: "Put the cursor in the script",
        keys: "Alt+E",
        run: () => this.editor.view.focus(),
      },
      {
        name: "focusMap",
        description: "Move to the map (arrow keys scroll it)",
        keys: "Alt+M",
        run: () => this.canvas.focus(),
      },
      {
        name: "nextProblem",
        description: "Go to the next problem in the script",
        keys: "F8",
        run: () => this.goToProblem(true),
      },
      {
        name: "previousProblem",
        description: "Go to the previous problem in the script",
        keys: "Shift+F8",
        run: () => this.goToProblem(false),
      },
      {
        name: "zoomIn",
        description: "Zoom in on the map",
        keys: "Alt+=",
        run: () => zoomTo(this.map.pixelsPerCell + 1),
      },
      {
        name: "zoomOut",
        description: "Zoom out of the map",
        keys: "Alt+-",
        run: () => zoomTo(this.map.pixelsPerCell - 1),
      },
      {
        name: "zoomFit",
        description: "Show the whole map",
        keys: "Alt+0",
        run: () => {
          this.map.fit();
          this.showZoom(this.map.pixelsPerCell);
        },
      },
      {
        name: "showKeys",
        description: "List every key of the page",
        keys: "F1",
        run: () => byId("keysDialog", HTMLDialogElement).showModal(),
        scope: outsideText,
      },
    ];
  }

  private fillKeysDialog(actions: readonly PageAction[]): void {
    const rows = [...actions.map((action) => ({ keys: action.keys, description: action.description })), ...OtherKeys];
    byId("keysTable", HTMLTableElement).replaceChildren(
      ...rows.map(({ keys, description }) => {
        const row = document.createElement("tr");
        const key = row.appendChild(document.createElement("th"));
        key.textContent = keys;
        row.appendChild(document.createElement("td")).textContent = description;
        return row;
      }),
    );
  }

  private attachMap(): void {
    const picked = byId("pickedRectangle", HTMLOutputElement);
    attachMapPointer({
      canvas: this.canvas,
      map: this.map,
      core: this.core,
      onReadout: (text) => (byId("cellReadout", HTMLSpanElement).textContent = text),
      onPicking: (pick) => {
        this.map.setSelection("cells" in pick ? pick.cells : null);
        picked.textContent = "cells" in pick ? rectangleText(pick.cells) : pick.refused;
        picked.classList.toggle("refused", !("cells" in pick));
      },
      onPicked: (pick) => {
        if ("refused" in pick) {
          this.map.setSelection(null);
          this.notice.show(pick.refused, "problem");
          return;
        }
        writeRectangle(this.editor.view, this.core, pick.cells);
      },
      onZoom: (pixelsPerCell) => this.showZoom(pixelsPerCell),
    });
  }

  private showZoom(pixelsPerCell: number): void {
    this.zoomLevel.textContent = `${pixelsPerCell} px/cell`;
    storage.updateSettings({ pixelsPerCell });
  }

  private showEditedLine(lineText: string): void {
    const view = this.editor.view;
    this.cursorLine = view.state.doc.lineAt(view.state.selection.main.head).number;
    const cells = this.core.rectangleOfLine(lineText);
    this.map.setEditedLine(cells);
    byId("lineArea", HTMLSpanElement).textContent = cells
      ? `Line ${this.cursorLine} covers ${rectangleText(cells)}`
      : "";
  }

  private scriptEdited(): void {
    performance.mark("script-edit");
    this.document.edited(this.editor.text());
    // The address no longer describes the page: a reload must not bring the link's script back.
    if (location.hash) history.replaceState(null, "", location.pathname + location.search);
    this.seedTest.noteScriptChanged();
    this.run.scheduleLive();
  }

  private loadScript(source: ScriptSource, text: string): void {
    this.editor.load(text);
    this.document.loaded(source, text);
    this.showEditedLine(this.editor.view.state.doc.line(1).text);
    this.seedTest.noteScriptChanged();
    this.run.scheduleLive();
  }

  private newScript(): void {
    if (
      this.document.hasUnsavedEdits &&
      !window.confirm("The script has edits that are not saved. Start a new script anyway?")
    )
      return;
    this.loadScript("example", this.core.defaultScript());
  }

  private cyclePlayers(): void {
    this.players = ((this.players + 1) % PlayerChoices.length) as Players;
    this.playersBox.dispatchEvent(new Event("change"));
  }

  private showGenerated(level: LevelOnScreen, result: GenerationResult): void {
    this.levelOnScreen = level;
    this.map.showLevel(level.level);
    this.fairness.show(result.fairness);
    storage.setSeed(level.seed);
  }

  private showOpened(level: LevelOnScreen): void {
    this.run.stop();
    this.levelOnScreen = level;
    this.map.showLevel(level.level);
    this.fairness.show(this.core.fairness(level.level));
    this.seedBox.value = "";
    this.resultLine.textContent = "";
    this.mapStats.textContent = "";
    this.timeTaken.textContent = "";
  }

  // A seed of the test, shown in the workbench; a change of players is said, not done silently.
  private showSweepRun(seed: number, players: Players): void {
    if (players !== this.players) {
      this.players = players;
      storage.setPlayers(players);
      forceLinting(this.editor.view);
      this.notice.show(`Players set to ${playersCaption(players).trim()} for seed ${seed}, as the test ran it.`);
    }
    this.run.generateWithSeed(seed);
  }

  private showSeedTest(): void {
    this.tabs.select("seedTestTab");
    byId("firstSeed", HTMLInputElement).focus();
  }

  private goToProblem(forward: boolean): void {
    const view = this.editor.view;
    view.focus();
    (forward ? nextDiagnostic : previousDiagnostic)(view);
  }

  private async copyLink(): Promise<void> {
    const seed = this.run.heldSeed();
    if (seed === null) return this.notice.show("Generate a level first: the link names its seed.", "problem");
    const hash = shareHash({ script: this.editor.text(), seed, players: this.players });
    history.replaceState(null, "", hash);
    try {
      await navigator.clipboard.writeText(location.href);
      this.notice.show(
        `Link copied: it opens this script at seed ${seed} with ${playersCaption(this.players).trim()}.`,
      );
    } catch {
      this.notice.show("The link is in the address bar: copy it from there.");
    }
  }
}
