// The map: the level's picture in the desktop's colours (drawn by the core)
// shown in a box of fixed size, rolled by the scroll offsets with wrap-around
// at all four edges, at a zoom of whole pixels per cell. Zoom changes what the
// box shows, never the box, so the page around it keeps its layout.
import type { CellRectangle, CoreApi } from "../core/CoreApi";

const MapCells = 128;
export const MinZoom = 3;
export const MaxZoom = 8;
const SeaColour = "rgb(135, 156, 227)";

export interface BoxPoint {
  u: number; // CSS pixels from the box's left edge
  v: number;
}

function wrapped(value: number, size: number): number {
  return ((value % size) + size) % size;
}

export class MapView {
  private level: Uint8Array | null = null;
  private readonly picture = document.createElement("canvas");
  private zoom: number;
  private scrollX = 0; // picture pixels, 0 to size - 1
  private scrollY = 0;
  private editedLine: CellRectangle | null = null;
  private selection: CellRectangle | null = null;
  private startWords = "";

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private readonly core: CoreApi,
    pixelsPerCell: number,
  ) {
    this.zoom = Math.min(MaxZoom, Math.max(MinZoom, Math.round(pixelsPerCell)));
    new ResizeObserver(() => this.draw()).observe(canvas);
  }

  get pixelsPerCell(): number {
    return this.zoom;
  }

  get currentLevel(): Uint8Array | null {
    return this.level;
  }

  private get size(): number {
    return MapCells * this.zoom;
  }

  // What the box says before there is a level to show.
  showStartWords(words: string): void {
    this.startWords = words;
    if (!this.level) this.draw();
  }

  // A new level keeps the view where it was, so a regenerated level can be compared cell by cell.
  showLevel(level: Uint8Array): void {
    this.level = level;
    this.paintPicture();
    this.draw();
    this.canvas.dataset.levels = String(Number(this.canvas.dataset.levels ?? "0") + 1);
  }

  setZoom(pixelsPerCell: number, around?: BoxPoint): number {
    const zoom = Math.min(MaxZoom, Math.max(MinZoom, pixelsPerCell));
    if (zoom === this.zoom) return zoom;
    const anchor = around ?? { u: this.canvas.clientWidth / 2, v: this.canvas.clientHeight / 2 };
    // The cell under the anchor stays under it.
    const cellX = (anchor.u + this.scrollX) / this.zoom;
    const cellY = (anchor.v + this.scrollY) / this.zoom;
    this.zoom = zoom;
    this.scrollX = wrapped(Math.round(cellX * zoom - anchor.u), this.size);
    this.scrollY = wrapped(Math.round(cellY * zoom - anchor.v), this.size);
    this.paintPicture();
    this.draw();
    return zoom;
  }

  // The whole map, unscrolled, at the smallest zoom.
  fit(): void {
    this.setZoom(MinZoom);
    this.scrollX = this.scrollY = 0;
    this.draw();
  }

  // Moves the picture with the pointer: a step right shows what was left of the box's edge.
  scrollBy(stepX: number, stepY: number): void {
    this.scrollX = wrapped(this.scrollX - Math.round(stepX), this.size);
    this.scrollY = wrapped(this.scrollY - Math.round(stepY), this.size);
    this.draw();
  }

  // The map's cell under a point of the box (clamped into the box), and which
  // copy of the map it lies in, counted from the box's top left: two points
  // in different copies have the map's edge between them.
  cellAt(point: BoxPoint): { x: number; y: number; copyX: number; copyY: number } {
    const u = Math.min(Math.max(Math.floor(point.u), 0), this.canvas.clientWidth - 1) + this.scrollX;
    const v = Math.min(Math.max(Math.floor(point.v), 0), this.canvas.clientHeight - 1) + this.scrollY;
    return {
      x: Math.floor(wrapped(u, this.size) / this.zoom),
      y: Math.floor(wrapped(v, this.size) / this.zoom),
      copyX: Math.floor(u / this.size),
      copyY: Math.floor(v / this.size),
    };
  }

  setEditedLine(cells: CellRectangle | null): void {
    this.editedLine = cells;
    this.draw();
  }

  setSelection(cells: CellRectangle | null): void {
    this.selection = cells;
    this.draw();
  }

  private paintPicture(): void {
    if (!this.level) return;
    const size = this.size;
    this.picture.width = this.picture.height = size;
    const pixels = this.core.picture(this.level, this.zoom);
    this.picture.getContext("2d")!.putImageData(new ImageData(new Uint8ClampedArray(pixels), size, size), 0, 0);
  }

  draw(): void {
    const width = this.canvas.clientWidth;
    const height = this.canvas.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    if (this.canvas.width !== Math.round(width * ratio) || this.canvas.height !== Math.round(height * ratio)) {
      this.canvas.width = Math.round(width * ratio);
      this.canvas.height = Math.round(height * ratio);
    }
    const context = this.canvas.getContext("2d")!;
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.imageSmoothingEnabled = false;
    this.canvas.dataset.scrollX = String(this.scrollX);
    this.canvas.dataset.scrollY = String(this.scrollY);
    this.canvas.dataset.zoom = String(this.zoom);
    if (!this.level) {
      this.drawStartWords(context, width, height);
      return;
    }
    this.forEachCopy(width, height, (left, top) => context.drawImage(this.picture, left, top));
    if (this.editedLine) this.outline(context, this.editedLine, "rgb(255, 230, 0)", width, height);
    if (this.selection) this.outline(context, this.selection, "rgb(255, 255, 255)", width, height);
  }

  // Calls `at` with the top left of every copy of the picture that reaches into the box.
  private forEachCopy(width: number, height: number, at: (left: number, top: number) => void): void {
    const size = this.size;
    for (let top = -this.scrollY; top < height; top += size)
      for (let left = -this.scrollX; left < width; left += size) at(left, top);
  }

  // A band of colour between two black lines stands out on sea and land alike.
  private outline(
    context: CanvasRenderingContext2D,
    cells: CellRectangle,
    colour: string,
    width: number,
    height: number,
  ): void {
    const zoom = this.zoom;
    const across = (cells.xMax - cells.xMin + 1) * zoom;
    const down = (cells.yMax - cells.yMin + 1) * zoom;
    this.forEachCopy(width, height, (left, top) => {
      const x = left + cells.xMin * zoom;
      const y = top + cells.yMin * zoom;
      context.lineWidth = 4;
      context.strokeStyle = "black";
      context.strokeRect(x + 2, y + 2, across - 4, down - 4);
      context.lineWidth = 2;
      context.strokeStyle = colour;
      context.strokeRect(x + 2, y + 2, across - 4, down - 4);
    });
  }

  private drawStartWords(context: CanvasRenderingContext2D, width: number, height: number): void {
    context.fillStyle = SeaColour;
    context.fillRect(0, 0, width, height);
    context.fillStyle = "black";
    context.font = "bold 20px system-ui, sans-serif";
    context.textAlign = "center";
    this.startWords.split("\n").forEach((line, index) => context.fillText(line, width / 2, height / 3 + index * 30));
  }
}
