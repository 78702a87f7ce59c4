// Starts the page: loads the core, builds the workbench and runs the first level.
import "./styles.css";
import { loadCore } from "./core/loadCore";
import { byId } from "./layout/elements";
import { Notice } from "./layout/notice";
import { registerServiceWorker } from "./offline/registerServiceWorker";
import { Workbench } from "./workbench/Workbench";

async function startPage(): Promise<void> {
  const notice = new Notice();
  const status = byId("resultLine", HTMLDivElement);
  status.textContent = "Loading the generator...";
  try {
    const core = await loadCore();
    await new Workbench(core, notice).start();
  } catch (error) {
    status.textContent = "";
    notice.show(`The generator could not be loaded in this browser: ${String(error)}`, "problem");
    throw error;
  }
}

registerServiceWorker();
void startPage();
