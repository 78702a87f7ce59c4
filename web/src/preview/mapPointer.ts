// Pointer, wheel and keys on the map: a drag scrolls it with wrap-around; the
// readout names the cell under the pointer (the core says what stands
// there); Shift-drag picks a rectangle of cells, refused when it would cross
// the map's edge, since a script's rectangle cannot; Ctrl+wheel zooms around
// the pointer and the wheel alone scrolls.
import type { CellRectangle, CoreApi } from "../core/CoreApi";
import { MaxZoom, MinZoom, type BoxPoint, type MapView } from "./MapView";

export type Pick = { cells: CellRectangle } | { refused: string };

export interface MapPointerOptions {
  canvas: HTMLCanvasElement;
  map: MapView;
  core: CoreApi;
  onReadout: (text: string) => void;
  onPicking: (pick: Pick) => void; // while the Shift-drag goes
  onPicked: (pick: Pick) => void; // when it ends
  onZoom: (pixelsPerCell: number) => void;
}

const SeamRefusal = "A rectangle cannot cross the map's edge: pick it on one side of the seam.";
const KeyScrollCells = 1;
const KeyScrollCellsFast = 16;

function pointIn(canvas: HTMLCanvasElement, event: MouseEvent): BoxPoint {
  const box = canvas.getBoundingClientRect();
  return { u: event.clientX - box.left, v: event.clientY - box.top };
}

export function attachMapPointer(options: MapPointerOptions): void {
  const { canvas, map } = options;
  let drag: { x: number; y: number } | null = null;
  let anchor: ReturnType<MapView["cellAt"]> | null = null;
  let lastPoint: BoxPoint | null = null;

  const pickTo = (point: BoxPoint): Pick => {
    const to = map.cellAt(point);
    if (!anchor || to.copyX !== anchor.copyX || to.copyY !== anchor.copyY) return { refused: SeamRefusal };
    return {
      cells: {
        xMin: Math.min(anchor.x, to.x),
        yMin: Math.min(anchor.y, to.y),
        xMax: Math.max(anchor.x, to.x),
        yMax: Math.max(anchor.y, to.y),
      },
    };
  };

  const readout = (point: BoxPoint | null) => {
    const level = map.currentLevel;
    if (!point || !level) return options.onReadout("");
    const cell = map.cellAt(point);
    options.onReadout(options.core.cellAt(level, cell.x, cell.y).readout);
  };

  canvas.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !map.currentLevel) return;
    canvas.setPointerCapture(event.pointerId);
    canvas.focus();
    const point = pointIn(canvas, event);
    if (event.shiftKey) {
      anchor = map.cellAt(point);
      options.onPicking(pickTo(point));
    } else {
      drag = { x: event.clientX, y: event.clientY };
      canvas.classList.add("dragging");
    }
    event.preventDefault();
  });

  canvas.addEventListener("pointermove", (event) => {
    const point = pointIn(canvas, event);
    lastPoint = point;
    if (anchor) {
      options.onPicking(pickTo(point));
    } else if (drag) {
      const stepX = Math.round(event.clientX - drag.x);
      const stepY = Math.round(event.clientY - drag.y);
      // Sub-pixel moves add up: the start only follows applied steps.
      if (stepX !== 0 || stepY !== 0) {
        map.scrollBy(stepX, stepY);
        drag = { x: drag.x + stepX, y: drag.y + stepY };
      }
    }
    readout(point);
  });

  const release = (event: PointerEvent) => {
    if (anchor) {
      options.onPicked(pickTo(pointIn(canvas, event)));
      anchor = null;
    }
    drag = null;
    canvas.classList.remove("dragging");
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("pointerleave", () => {
    lastPoint = null;
    if (!drag && !anchor) readout(null);
  });

  canvas.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      const point = pointIn(canvas, event);
      if (event.ctrlKey || event.metaKey) {
        if (event.deltaY !== 0) options.onZoom(map.setZoom(map.pixelsPerCell + (event.deltaY < 0 ? 1 : -1), point));
      } else {
        map.scrollBy(-event.deltaX, -event.deltaY);
      }
      readout(point);
    },
    { passive: false },
  );

  canvas.addEventListener("keydown", (event) => {
    const cells = event.shiftKey ? KeyScrollCellsFast : KeyScrollCells;
    const step = cells * map.pixelsPerCell;
    const moves: Record<string, [number, number]> = {
      ArrowLeft: [step, 0],
      ArrowRight: [-step, 0],
      ArrowUp: [0, step],
      ArrowDown: [0, -step],
    };
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (moves[event.key]) {
      map.scrollBy(...moves[event.key]);
    } else if (event.key === "+" || event.key === "=") {
      options.onZoom(map.setZoom(Math.min(MaxZoom, map.pixelsPerCell + 1)));
    } else if (event.key === "-") {
      options.onZoom(map.setZoom(Math.max(MinZoom, map.pixelsPerCell - 1)));
    } else if (event.key === "0") {
      map.fit();
      options.onZoom(map.pixelsPerCell);
    } else {
      return;
    }
    event.preventDefault();
    readout(lastPoint);
  });
}
