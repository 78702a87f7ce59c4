// The page and each of its workers instantiate the core from one file, which
// the build copies beside the page and the service worker keeps offline.
import coreModuleUrl from "rmg-core?url";
import type { CoreApi } from "./CoreApi";
import type createCore from "rmg-core";

export async function loadCore(): Promise<CoreApi> {
  const module = (await import(/* @vite-ignore */ coreModuleUrl)) as { default: typeof createCore };
  return module.default();
}
