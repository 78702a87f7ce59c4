// The functions the C++ core exposes to the page through its WebAssembly
// binding (web/binding/). The page does no level work of its own: checking,
// generating, colours, fairness, cell contents and seed-test grouping all come
// through here.

export type Players = 0 | 1 | 2 | 3 | 4; // 0: the script's PLAYERS line chooses ("any")

export type Outcome = "succeeded" | "script-failed" | "stopped";

export interface PlacedSite {
  player: number; // 0-3
  x: number; // script cell
  y: number;
}

export interface SiteFairness {
  site: PlacedSite;
  islandLand: number;
  landNearby: number;
  treesNearby: number;
  wildiesNearby: number;
  nearestRival: number | null;
}

export interface FairnessRatios {
  islandLand: number;
  landNearby: number;
  treesNearby: number;
  wildiesNearby: number;
  nearestRival: number;
  weakest: number;
}

export interface LevelFairness {
  radius: number;
  sites: SiteFairness[];
  ratios: FairnessRatios | null; // two sites or more
}

export interface MapStatistics {
  land: number;
  islands: number;
  largestIslands: number[]; // four sizes, largest first
  highestLand: number;
  wildies: number;
  trees: number;
  heads: number;
  players: number;
}

export interface GenerationResult {
  outcome: Outcome;
  ok: boolean;
  resultText: string; // exactly as the tool prints it
  statsText: string; // empty unless the script asked for statistics
  statistics: MapStatistics;
  errorLine: number; // 0 when none
  failingLine: string;
  seed: number;
  players: number; // at the end of the run
  progressLog: string;
  progressSteps: number;
  objectCount: number;
  level: Uint8Array; // 192137 bytes
  header: Uint8Array; // 616 bytes
  fairness: LevelFairness;
}

export interface Progress {
  phase: string; // the phase name the run reports
  step: number;
  line: number; // the script line being run, 0 when none
}

export type Severity = "error" | "warning" | "note";

export interface Diagnostic {
  line: number; // 1-based
  column: number; // 1-based, in the line as written
  length: number; // 0 marks where something missing belongs
  offset: number; // of `column` in the script text as given (LF line ends allowed)
  severity: Severity;
  command: string;
  parameter: number;
  parameterName: string;
  message: string;
  described: string; // "RSITE parameter 7, yMax: ..." as the tool's --check prints it
  fix: { from: number; to: number; insert: string; label: string } | null; // a quick fix, when the checker knows one
}

export interface CellRectangle {
  xMin: number;
  yMin: number;
  xMax: number;
  yMax: number;
}

// Where a line's rectangle values sit, so a rectangle picked on the map can
// replace them; offsets are within the line.
export interface RectangleSpan {
  from: number;
  to: number;
}

export interface CellObject {
  model: number;
  type: number;
  owner: number;
  description: string; // "Tree", "Wildie", "Player 2 site", ... as the window words it
}

export interface CellContents {
  x: number;
  y: number;
  height: number;
  objects: CellObject[];
  readout: string; // "Cell 37, 90   height 212   reincarnation site of player 1", each kind named once
}

export interface CommandHelp {
  keyword: string; // "ISLAND"
  parameters: { name: string; low: number; high: number }[];
  summary: string;
  usage: string; // "ISLAND=count,shape,size,height,x1,y1,x2,y2"
}

export interface SweepRow {
  seed: number;
  requestedPlayers: number;
  ok: boolean;
  resultText: string;
  errorLine: number;
  statistics: MapStatistics;
  sites: number;
  fairness: FairnessRatios | null; // succeeded runs with two sites or more
}

export interface FailureGroup {
  resultText: string;
  errorLine: number;
  count: number;
  firstRuns: { seed: number; requestedPlayers: number }[];
}

export interface SweepSummary {
  runs: number;
  succeeded: number;
  byPlayers: { requestedPlayers: number; runs: number; succeeded: number }[];
  failures: FailureGroup[]; // most frequent first, grouped as the tool's --seeds groups them
  figureRuns: number; // the succeeded runs the figures are of
  figures: FigureSpread[]; // land, islands, highest land, wildies, trees, heads; empty when none succeeded
  fairnessRuns: number; // the succeeded runs with two sites or more
  fairness: FigureSpread[]; // the five weakest / strongest ratios over those runs
  leastFair: { seed: number; requestedPlayers: number; weakest: number }[];
  text: string; // the summary as the tool's --seeds prints it; its whole report when given the SweepRun
}

export interface FigureSpread {
  name: string; // "Land", as the statistics word it
  key: string; // "land"
  minimum: number;
  median: number;
  maximum: number;
}

// What a seed test asked and how it went, for the heading and time lines of the tool's report.
export interface SweepRun {
  scriptName: string;
  firstSeed: number;
  lastSeed: number;
  workers: number;
  elapsedSeconds: number;
  stopped: boolean;
}

export interface LevelPairCheck {
  ok: boolean;
  message: string; // why the files are not a level pair, empty when ok
}

export interface CoreApi {
  version(): string;
  defaultScript(): string;
  commandHelp(): CommandHelp[];
  // Editor text (LF or CR LF line ends) to what the interpreter reads.
  withScriptLineEnds(text: string): string;
  check(scriptText: string, players: Players): Diagnostic[];
  generate(scriptText: string, players: Players, seed: number, onProgress?: (progress: Progress) => void): GenerationResult;
  // RGBA pixels, (128 * pixelsPerCell) squared, in the desktop window's colours.
  picture(level: Uint8Array, pixelsPerCell: number): Uint8ClampedArray;
  cellAt(level: Uint8Array, x: number, y: number): CellContents;
  fairness(level: Uint8Array): LevelFairness;
  rectangleOfLine(line: string): CellRectangle | null;
  rectangleSpanOfLine(line: string): RectangleSpan | null;
  checkLevelPair(level: Uint8Array, header: Uint8Array): LevelPairCheck;
  headerNameFor(levelName: string): string;
  // One worker's share of a seed test, run on the calling thread.
  sweep(scriptText: string, players: Players[], firstSeed: number, lastSeed: number, onRow?: (row: SweepRow) => void): SweepRow[];
  // The rows of every worker, merged (in any order), to the summary the tool prints.
  summarizeSweep(scriptText: string, players: Players[], rows: SweepRow[], run?: SweepRun): SweepSummary;
}
