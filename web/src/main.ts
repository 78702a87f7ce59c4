// Starts the page: loads the core, builds the workbench and runs the first level.
import "./styles.css";
import { loadCore } from "./core/loadCore";
import { byId } from "./layout/elements";
import { Notice } from "./layout/notice";
import { registerServiceWorker } from "./offline/registerServiceWorker";
import { GenerationRunner } from "./run/GenerationRunner";
import { Workbench } from "./workbench/Workbench";

async function startPage(): Promise<void> {
  const notice = new Notice();
  const status = byId("resultLine", HTMLDivElement);
  status.textContent = "Loading the generator...";
  try {
    // The generation worker loads its core while the page loads its own.
    const runner = new GenerationRunner();
    const core = await loadCore();
    performance.mark("core-ready");
    await new Workbench(core, runner, notice).start();
  } catch (error) {
    status.textContent = "";
    notice.show(`The generator could not be loaded in this browser: ${String(error)}`, "problem");
    throw error;
  }
}

registerServiceWorker();
void startPage();
