# Memory of velmora-desktop and its WebKit processes, by kind (sourced by the host benchmarks).
# `memory_by_kind PID` prints one line of JSON: {"host":{"rss":kB,"pss":kB},"web":…,"network":…,
# "gpu":…,"other":…,"total":…}. PSS counts shared libraries once over all processes, RSS once per
# process, so PSS is the figure that adds up.

# All descendants of a process, one PID a line.
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null || true); do
    echo "$child"
    descendants "$child"
  done
}

process_kind() {
  case "$(cat "/proc/$1/comm" 2>/dev/null)" in
    WebKitWebProces*) echo web ;;
    WebKitNetworkPr*) echo network ;;
    WebKitGPUProces*) echo gpu ;;
    *) echo other ;;
  esac
}

memory_by_kind() {
  local pid="$1" p kind rss pss
  {
    echo "host $(awk '$1 == "Rss:" { r = $2 } $1 == "Pss:" { p = $2 } END { print r + 0, p + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0 0)"
    for p in $(descendants "$pid"); do
      kind=$(process_kind "$p")
      echo "$kind $(awk '$1 == "Rss:" { r = $2 } $1 == "Pss:" { p = $2 } END { print r + 0, p + 0 }' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0 0)"
    done
  } | awk '
    { rss[$1] += $2; pss[$1] += $3; trss += $2; tpss += $3 }
    END {
      split("host web network gpu other", kinds, " ")
      out = "{"
      for (i = 1; i <= 5; i++) out = out sprintf("\"%s\":{\"rss\":%d,\"pss\":%d},", kinds[i], rss[kinds[i]], pss[kinds[i]])
      print out sprintf("\"total\":{\"rss\":%d,\"pss\":%d}}", trss, tpss)
    }'
}
