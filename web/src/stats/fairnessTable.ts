// The fairness figures of the level on screen, one row per player's site and
// a last row of ratios, as the desktop window's table has them.
import type { LevelFairness } from "../core/CoreApi";

const Columns: { title: string; tip: string }[] = [
  { title: "Player", tip: "The player whose reincarnation site it is" },
  { title: "Site", tip: "Where the site stands, x,y as the script counts cells" },
  { title: "Island", tip: "Land cells of the island the site stands on" },
  { title: "Land", tip: "Land cells within the radius of the site" },
  { title: "Trees", tip: "Trees within the radius of the site" },
  { title: "Wildies", tip: "Wildies within the radius of the site" },
  { title: "Rival", tip: "Distance to the nearest site of another player, round the map's edges" },
];
const RatioTip = "; the last row is the weakest player's figure over the strongest player's";

const twoDecimals = (value: number) => value.toFixed(2);

function row(cells: string[], header = false): HTMLTableRowElement {
  const element = document.createElement("tr");
  for (const text of cells) {
    const cell = element.appendChild(document.createElement(header ? "th" : "td"));
    cell.textContent = text;
  }
  return element;
}

export class FairnessTable {
  constructor(
    private readonly heading: HTMLElement,
    private readonly table: HTMLTableElement,
  ) {}

  clear(words = "Fairness : no level"): void {
    this.heading.textContent = words;
    this.table.replaceChildren();
    this.table.hidden = true;
  }

  show(fairness: LevelFairness): void {
    if (fairness.sites.length === 0) return this.clear("Fairness : no player sites");
    this.heading.textContent = `Fairness (within ${fairness.radius} cells of each site):`;
    const head = document.createElement("thead");
    const titles = head.appendChild(
      row(
        Columns.map((column) => column.title),
        true,
      ),
    );
    Columns.forEach((column, index) => {
      (titles.children[index] as HTMLElement).title = column.tip + (index >= 2 ? RatioTip : "");
    });
    const body = document.createElement("tbody");
    for (const site of fairness.sites) {
      body.append(
        row([
          String(site.site.player),
          `${site.site.x},${site.site.y}`,
          String(site.islandLand),
          String(site.landNearby),
          String(site.treesNearby),
          String(site.wildiesNearby),
          site.nearestRival === null ? "none" : twoDecimals(site.nearestRival),
        ]),
      );
    }
    const ratios = fairness.ratios;
    const last = row(
      ratios
        ? [
            "Weakest / strongest",
            twoDecimals(ratios.islandLand),
            twoDecimals(ratios.landNearby),
            twoDecimals(ratios.treesNearby),
            twoDecimals(ratios.wildiesNearby),
            twoDecimals(ratios.nearestRival),
          ]
        : ["Weakest / strongest", "one site, nothing to compare"],
    );
    last.className = "ratios";
    (last.firstElementChild as HTMLTableCellElement).colSpan = 2;
    if (!ratios) (last.lastElementChild as HTMLTableCellElement).colSpan = 5;
    body.append(last);
    this.table.replaceChildren(head, body);
    this.table.hidden = false;
  }
}
