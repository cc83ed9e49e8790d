// The rules speak in keys: the page's dictionary, behind this port, turns a key and its params into words.
// Core never reaches for the dictionary itself (it lives with the screens).
export type TextParams = Record<string, string | number>;
export type TextPort = (key: string, params?: TextParams) => string;

/** A key with its params, readable in a log where no dictionary was given (a bare simulator run). */
export const keyText: TextPort = (key, params) =>
  (params && Object.keys(params).length > 0 ? `${key} ${JSON.stringify(params)}` : key);

let fallback: TextPort = keyText;

/** The dictionary used when a table was given none (tests and tools register the English one). */
export function setFallbackText(port: TextPort | null): void {
  fallback = port ?? keyText;
}

export function fallbackText(key: string, params?: TextParams): string {
  return fallback(key, params);
}

/** The table's port, else the registered fallback. */
export function textPortOf(port: TextPort | undefined): TextPort {
  return port ?? fallbackText;
}
