#!/usr/bin/env bash
# The frame benchmark in a real X11 window: starts its own Xvfb, runs the game's real screens (bench_frames: the
# idle main menu, the board during cascades, the statistic screen) on each renderer, then the raw SDL program
# (raw_quads) on the same recorded frames, and prints a table of the medians of RUNS runs.
#
#   bench/frames.sh [BUILD_DIR]
#   RUNS=3 FRAMES=600 FULLSCREEN=0 RENDERERS="software accelerated" SCREENS="menu cascade statistic"
#   LONG=0 (1: also two minutes of play at 60 frames a second, the cascade's figures for each 10 seconds)
#
# CPU is the process's own (all threads, X server excluded) per presented frame; the machine's load is printed
# before and after, since other work on it shows in the figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-3}
frames=${FRAMES:-600}
fullscreen=${FULLSCREEN:-0}
renderers=${RENDERERS:-software accelerated}
screens=${SCREENS:-menu cascade statistic}

# Xvfb and Mesa's OpenGL (llvmpipe) are all the machine needs beyond the build.
missing=()
for pkg in xvfb libgl1-mesa-dri libglx-mesa0; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
for tool in "$build/bench/bench_frames" "$build/bench/raw_quads"; do
  [[ -x "$tool" ]] || { echo "build $tool first (cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tarnovia-frames-XXXXXX)
display=""
for n in $(seq 90 140); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

# The value after NAME on the line that starts with PREFIX.
field() { awk -v p="$1" -v n="$2" '$1 == p { for (i = 2; i < NF; ++i) if ($i == n) print $(i + 1) }' "$3"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

echo "load before: $(uptime)"
printf '| renderer | screen | window | CPU %% of a core | CPU ms/frame | draw calls | vertices | raw CPU %% | raw ms/frame | ratio | peak MB |\n'
printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
for renderer in $renderers; do
  raw=$([[ $renderer == software ]] && echo software || echo opengl)
  for screen in $screens; do
    : >"$work/game" && : >"$work/raw"
    for run in $(seq "$runs"); do
      out="$work/$renderer-$screen-$run"
      if ! TARNOVIA_RENDERER=$renderer "$build/bench/bench_frames" "$screen" --frames "$frames" \
        --fullscreen "$fullscreen" --record "$out.tqf" >"$out.log" 2>&1; then
        echo "bench_frames $screen on $renderer failed:" >&2
        tail -5 "$out.log" >&2
        continue
      fi
      "$build/bench/raw_quads" "$out.tqf" "$raw" --fullscreen "$fullscreen" >"$out.raw" 2>&1 || true
      rm -f "$out.tqf"
      cat "$out.log" >>"$work/game"
      cat "$out.raw" >>"$work/raw"
    done
    pct=$(field total cpu_pct "$work/game" | median)
    ms=$(field total cpu_ms_per_frame "$work/game" | median)
    calls=$(field total draw_calls "$work/game" | median)
    vertices=$(field total vertices "$work/game" | median)
    peak=$(field memory peak_kb "$work/game" | median)
    window=$(field screen window "$work/game" | head -1)
    rpct=$(field raw cpu_pct "$work/raw" | median)
    rms=$(field raw cpu_ms_per_frame "$work/raw" | median)
    ratio=$(awk -v a="$ms" -v b="$rms" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    peakmb=$(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')
    printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$renderer" "$screen" "$window" "$pct" "$ms" \
      "$calls" "$vertices" "$rpct" "$rms" "$ratio" "$peakmb"
  done
done

if [[ ${LONG:-0} == 1 ]]; then
  echo
  echo "Two minutes of play on level 1 (software renderer), each 10 seconds of cascade frames:"
  TARNOVIA_RENDERER=software "$build/bench/bench_frames" cascade --frames 7200 --every 600 \
    --fullscreen "$fullscreen" >"$work/long.log" 2>&1 || true
  grep -E '^(window|total|memory|incomplete|levels)' "$work/long.log"
fi
echo "load after: $(uptime)"
