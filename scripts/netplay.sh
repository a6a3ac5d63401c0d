#!/usr/bin/env bash
# Network play: a game of the gaming service with players on this machine.
#
#   bash scripts/netplay.sh [--server HOST:PORT] [--kind KIND] [--option NAME=VALUE]... NAME:PROGRAM...
#
#   bash scripts/netplay.sh --option game=1 --option Money=3 Alice:Velkin Bob:Velkin
#   bash scripts/netplay.sh --kind KelvoPoker --option Money=3 Alice:zarn Bob:zarn
#
# Without --server it starts a redis-server of its own on a free loopback port (no persistence)
# and stops it after the last program ends. With --server the players join the Redis of another
# machine, each slot with a server user of its own (its token the password) that may write only
# what that slot owns. Each player runs in a folder of its own, work/netplay/<game>/<name>/, with
# its platform log there (platform.log). KIND is KelvoPoker2 (the client's game, the default) or
# KelvoPoker (the main program's). The game starts once every player is connected.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BUILD_DIR:-build}/bin
server=""
kind=KelvoPoker2
options=()
players=()
while [ $# -gt 0 ]; do
  case "$1" in
    --server) server=$2; shift 2 ;;
    --kind) kind=$2; shift 2 ;;
    --option) options+=("$2"); shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *:*) players+=("$1"); shift ;;
    *) echo "netplay: a player is NAME:PROGRAM, not '$1'" >&2; exit 2 ;;
  esac
done
[ ${#players[@]} -ge 1 ] && [ ${#players[@]} -le 8 ] || { echo "netplay: give 1-8 players NAME:PROGRAM" >&2; exit 2; }
[ -x "$bin/gathering" ] || { echo "netplay: build first ($bin/gathering is missing)" >&2; exit 1; }
bin=$(cd "$bin" && pwd)

redis_pid=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$redis_pid" ] && kill "$redis_pid" 2>/dev/null || true
}
trap cleanup EXIT

acl=()
if [ -z "$server" ]; then
  command -v redis-server >/dev/null || { echo "netplay: redis-server is missing (bash scripts/deps.sh installs it)" >&2; exit 1; }
  for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 30000))
    redis-server --port "$port" --bind 127.0.0.1 --save "" --appendonly no --daemonize no \
                 --loglevel warning --logfile /dev/null &
    redis_pid=$!
    for i in $(seq 1 100); do
      if redis-cli -p "$port" ping 2>/dev/null | grep -q PONG; then break; fi
      kill -0 "$redis_pid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$redis_pid" 2>/dev/null && redis-cli -p "$port" ping 2>/dev/null | grep -q PONG; then break; fi
    kill "$redis_pid" 2>/dev/null || true
    redis_pid=""
  done
  [ -n "$redis_pid" ] || { echo "netplay: no redis-server could be started" >&2; exit 1; }
  server=127.0.0.1:$port
else
  acl=(--acl)
fi

game=$("$bin/gathering" --server "$server" create "$kind" "${options[@]}")
echo "netplay: game $game on $server"
for player in "${players[@]}"; do
  name=${player%%:*}
  program=${player#*:}
  folder=work/netplay/$game/$name
  mkdir -p "$folder"
  (cd "$folder" && PLATFORM_LOG="$PWD/platform.log" exec "$bin/gathering" --server "$server" launch "$game" "$name" \
      "$bin/$program" "${acl[@]}") &
  pids+=($!)
done
"$bin/gathering" --server "$server" start "$game" --when-connected ${#players[@]} --timeout 120
echo "netplay: game $game started"
status=0
for p in "${pids[@]}"; do wait "$p" || status=$?; done
pids=()
exit $status
