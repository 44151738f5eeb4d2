// The program's WebAssembly, compiled once as the page starts, so that the compile runs beside
// the building of the form and the terminal and each run is then an instance of that one module
// (the program's instantiateWasm): from its base64 text where the page carries it inside itself
// (the one file), else from sectorplan.wasm beside the page where it is served over http(s).
// Anywhere else (a folder opened from disk) the program fetches its own and this gives nothing.
const ID = "sectorplan-wasm";
const FILE = "sectorplan.wasm";

// The browser's own decoder where it has one; else atob, a byte a character.
function decode(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Compiled as it comes in where the server gives it as application/wasm (which streaming asks
// for), else once it is all there.
function served(url) {
  return fetch(url).then((response) => {
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    if (/^application\/wasm\b/.test(response.headers.get("Content-Type") || "")) return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
  });
}

function compile(document) {
  const data = document.getElementById(ID);
  if (data) {
    const compiled = WebAssembly.compile(decode(data.textContent.trim()));
    // The text is not needed again: the page lets it go.
    data.remove();
    return compiled;
  }
  const url = new URL(FILE, document.baseURI);
  return /^https?:$/.test(url.protocol) ? served(url.href) : null;
}

export function activate({ document }) {
  const compiled = compile(document);
  return {
    // The program's options for one run; `failed(reason)` hears a module that could not be
    // compiled or instantiated, where the run then ends before its start.
    options(failed) {
      if (!compiled) return {};
      return {
        instantiateWasm(imports, received) {
          // What the run then does is its own: only the module's failure is told here.
          compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => [instance, module]))
            .then(([instance, module]) => received(instance, module), failed);
          return {};
        },
      };
    },
    dispose() {},
  };
}
