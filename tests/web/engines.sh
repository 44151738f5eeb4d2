#!/usr/bin/env bash
# Runs the page's tests in the three engines (engines.test.mjs), and the page's arrangement and
# its printed sheet in WebKit (layout-webkit.test.mjs, webkit-print.test.mjs), with a private Xvfb
# for WebKitGTK, which has no headless mode of its own. Usage: engines.sh NODE
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../support/xvfb.sh"
if xvfb_start 1280x1024x24; then
    export DISPLAY="$XVFB_DISPLAY"
    if [ -n "${XVFB_AUTHORITY:-}" ]; then export XAUTHORITY="$XVFB_AUTHORITY"; fi
else
    unset DISPLAY
fi
"$1" --test --test-concurrency=1 "$here/engines.test.mjs" "$here/layout-webkit.test.mjs" "$here/webkit-print.test.mjs"
