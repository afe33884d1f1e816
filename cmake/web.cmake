# The browser's program: a static page around the .wasm (scripts/web fills build-web/site).
