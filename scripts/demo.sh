#!/usr/bin/env bash
# The first road: sets up and builds what it runs if needed (showing the
# build's progress), packs the sample content into a temporary
# streaming-assets folder and its update bundles into the persistent folder,
# packs the sample's resource update 1.0.0.1 (signed) for the loopback
# package host, starts the loopback game server (also the update server,
# which offers that update) and the loopback report endpoint on free ports
# (written into the packed server list), runs the client for a bounded
# time and stops both. Prints the main road from the client's own log as it
# happens, then a one-line summary; exits non-zero naming the first step of
# the road that did not happen.
#
#   scripts/demo.sh [fishclient options]      DEMO_SECONDS (default 30) bounds the run
#
# DEMO_BAD runs it on one kind of bad input, for the demo's exit to name the
# step it stops at: md5 (the package host serves the update with bytes that
# do not match its md5), sdk-cancel (the profile cancels the SDK login), room
# (the server's room list turns the player away) or capture (the capture's
# folder does not exist).
#
# The road is read from the client's terminal output, so the demo keeps the
# client's terminal log level at info whatever --log-level is given.
set -uo pipefail
cd "$(dirname "$0")/.."

build="${FISH_BUILD_DIR:-build/default}"
seconds="${DEMO_SECONDS:-30}"
bad="${DEMO_BAD:-}"
case "$bad" in
  "" | md5 | sdk-cancel | room | capture) ;;
  *) echo "demo: DEMO_BAD is md5, sdk-cancel, room or capture, not \"$bad\"" >&2; exit 2 ;;
esac

fail() {
  echo "demo: FAILED at step: $*" >&2
  exit 1
}

if [ -z "${DEMO_SKIP_SETUP:-}" ]; then
  echo "demo: setting up and building what the demo runs (scripts/setup.sh)"
  scripts/setup.sh fishclient fishpack fishgameserver fishreportserver fishpackagehost 2>&1 | sed -u 's/^/  build  /'
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "setup and build (scripts/setup.sh)"
fi
for tool in tools/gameserver/fishgameserver tools/reportserver/fishreportserver tools/pack/fishpack \
  tools/packagehost/fishpackagehost src/app/fishclient; do
  [ -x "$build/$tool" ] || fail "build: $build/$tool is missing"
done

# DEMO_WORK names an empty folder to run in and keep (the logs, the
# packed content and the capture), for a test to read afterwards.
if [ -n "${DEMO_WORK:-}" ]; then
  work="$DEMO_WORK"
  mkdir -p "$work" || fail "make the work folder $work"
else
  work="$(mktemp -d)"
fi
server_pid=""
report_pid=""
host_pid=""
stop_servers() {
  for pid in "$server_pid" "$report_pid" "$host_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  server_pid=""
  report_pid=""
  host_pid=""
}
cleanup() {
  stop_servers
  [ -n "${DEMO_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# Waits (up to 10 s) until a started server has printed its port into the
# file, or has ended.
wait_for_port() {
  local file="$1" pid="$2"
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

# The package host serves the sample's resource update from a free port.
mkdir -p "$work/packages"
"$build/tools/packagehost/fishpackagehost" --folder "$work/packages" >"$work/host_port" 2>"$work/host.log" &
host_pid=$!
wait_for_port "$work/host_port" "$host_pid"
host_port="$(head -n1 "$work/host_port" 2>/dev/null)"
[[ "$host_port" =~ ^[0-9]+$ ]] || fail "start the package host ($(tail -n1 "$work/host.log" 2>/dev/null))"
echo "demo: package host on 127.0.0.1:$host_port"

# The update 1.0.0.1, signed with the server's key, whose public half the
# client's settings carry.
cp resources/builtin/settings.json "$work/base-settings.json"
"$build/tools/pack/fishpack" --settings "$work/base-settings.json" --source resources/sample/update \
  --update-package "$work/packages" --package-url "http://127.0.0.1:$host_port" --version 1.0.0.1 \
  --sign-key "$work/server.pem" --key-settings "$work/base-settings.json" >"$work/update-pack.log" 2>&1 ||
  fail "pack the sample's resource update ($(tail -n1 "$work/update-pack.log"))"
echo "demo: $(head -n1 "$work/update-pack.log")"
if [ "$bad" = md5 ]; then
  # The same length, other bytes: the manifest's md5 no longer matches.
  for zip in "$work"/packages/*.zip; do
    printf 'X' | dd of="$zip" bs=1 seek=0 conv=notrunc status=none
  done
  echo "demo: bad input: the update package's bytes do not match its md5"
fi
printf '{"error_code": 0, "update_text": "", "newest_res_version": "1.0.0.1"}\n' >"$work/update-info.json"

server_bad=()
[ "$bad" = room ] && server_bad=(--mode room-refused)
# The game server picks a free loopback port and prints it; it also writes
# the client's settings with its public key. It is the update server too.
"$build/tools/gameserver/fishgameserver" --client-settings "$work/settings.json" \
  --base-settings "$work/base-settings.json" --key "$work/server.pem" --update-info "$work/update-info.json" \
  --update-manifest "$work/packages/manifest.json" --heartbeat-every 5 --king-kill --scenario table \
  "${server_bad[@]}" >"$work/port" 2>"$work/server.log" &
server_pid=$!
wait_for_port "$work/port" "$server_pid"
port="$(head -n1 "$work/port" 2>/dev/null)"
[[ "$port" =~ ^[0-9]+$ ]] || fail "start the game server ($(tail -n1 "$work/server.log" 2>/dev/null))"
echo "demo: game server on 127.0.0.1:$port"

# The endpoint of the start's event reports, on loopback too.
"$build/tools/reportserver/fishreportserver" >"$work/report_port" 2>"$work/report.log" &
report_pid=$!
wait_for_port "$work/report_port" "$report_pid"
report_port="$(head -n1 "$work/report_port" 2>/dev/null)"
[[ "$report_port" =~ ^[0-9]+$ ]] || fail "start the report endpoint ($(tail -n1 "$work/report.log" 2>/dev/null))"
echo "demo: report endpoint on 127.0.0.1:$report_port"

# The sample content with the game server's and the report endpoint's ports in
# its server list, packed.
cp -r resources/sample "$work/source"
sed -i "/<game_server>/,/<\/game_server>/ s/port=\"[0-9]*\"/port=\"$port\"/" "$work/source/serverconfig.xml"
sed -i "/<update_server>/,/<\/update_server>/ s/port=\"[0-9]*\"/port=\"$port\"/" "$work/source/serverconfig.xml"
sed -i "s|idip_url=\"http://127.0.0.1:[0-9]*/|idip_url=\"http://127.0.0.1:$report_port/|" "$work/source/serverconfig.xml"
mkdir -p "$work/streaming" "$work/data"
"$build/tools/pack/fishpack" --settings "$work/settings.json" --source "$work/source" --out "$work/streaming" \
  >"$work/pack.log" 2>&1 || fail "pack the sample content ($(tail -n1 "$work/pack.log"))"
# The bundles a hot update leaves in the persistent folder.
"$build/tools/pack/fishpack" --settings "$work/settings.json" --source resources/sample-update \
  --update "$work/data" >>"$work/pack.log" 2>&1 || fail "pack the sample's update bundles ($(tail -n1 "$work/pack.log"))"
echo "demo: sample content packed ($(grep -c '^  bundle' "$work/pack.log") bundles)"

# The main road, in order: a label and the pattern of the client's own line.
road=(
  "start|GameCore OnAwake"
  "start|GameCore OnStart"
  "version|^VersionMgr: "
  "server list|^ServerCfg Initialize Done"
  "settings|^AppParam="
  "update check|^CheckOnlineUpdate"
  "preload 1|^CoPreLoadAssetBundlePart1 done"
  "picker|^IpWidget created, [0-9]+ environment rows, out of view"
  "update|^UpdateSystem Run"
  "update|^connect updateserver, ip: "
  "update|^OnGetUpdateInfo"
  "update|^DownLoader.Startup!!!"
  "update|^download finish, "
  "update|^Installer ExtractAllFiles Ok"
  "update|^UpdateUiMain.InstallFinish"
  "first res|^FirstResInitMgr Run"
  "first loading|^StartFirstLoading"
  "fish paths|^LoadAssetBundle ok, fullPath: .*/ph\\.bundle$"
  "formations|^LoadAssetBundle ok, fullPath: .*/fa_ath\\.bundle$"
  "preload 2|^CoPreLoadAssetBundlePart2 done"
  "preload 3|^CoPreLoadAssetBundlePart3 done"
  "managers|^ResourceManager.instance.Initialize\(\) ok"
  "config|^Config table loaded: "
  "scripts|^LuaManager StartMain: "
  "scripts|^LuaManager: [0-9]+ scripts of the file list run"
  "Main|^Lua Main"
  "update|^Lua Main: resources 1\\.0\\.0\\.1"
  "carrier|^BaseGameCarrier OnStart"
  "game|^Game.Init"
  "update|^Version: appVer: 1\\.0\\.0\\.0, resVer: 1\\.0\\.0\\.1"
  "game|^Game.Start"
  "login|^Login: connecting"
  "connection|^network state:ConnectStart"
  "connection|^network state:ConnectSuccess"
  "login|^Login: login_openid2 request"
  "login|^Login: login_openid2 response"
  "player|^Player: the local player is uid 10001, gold 0"
  "hall|^HallPanel\\.RegistEvent"
  "hall|^HallPanel\\.OnShow"
  "music|^ZQAudioMgr PlayMusic: bgm_hall on music chn 0"
  "coins|^Coins: seat icons set for chairs 1 to 4"
  "lists|^Lists: count-down from 3"
  "modules|^ReqDownloadModule on get_ext_info sending! extId:7"
  "modules|^on get_ext_info reply!"
  "modules|^Modules: module 7 is in"
  "fish|^Fish: fish 100 of kind 1 on the table"
  "coins|^Coins: chair 2 wins 500 from fish 100, 5 coins"
  "hit|^Hit: a probe shot at fish 100$"
  "fish ai|^Fish: tree of fish 100 called FishAi.OnTreeStart"
  "hit|^Hit: the probe shot at fish 100 caught [1-9][0-9]* fish of [1-9][0-9]* fish circles"
  "hit|^Hit: a net at fish 100 holds [1-9][0-9]* fish"
  "coins|^Coins: chair 2 landed its win, multiple 10, gold 500"
  "fish clips|^Fish: fish 100 stands 2 s playing idle"
  "heartbeat|^HeartbeatTimer: heartbeat|^HeartbeatSender: heartbeat"
  "fish|^Fish: fish 100 of kind 1 left the table"
  "summary|^fishclient: [0-9]+ frames run"
)
# The second road, in its own order against the road above (the table races
# the hall): the room list and the seat, a fish, the local player's shot, the
# fire cache's flush and the server's reading of the fish_net it sent, the
# net result that kills, the award, the fish leaving and its coins landing,
# then the other player's replayed shot and net.
table_road=(
  "room list|^Room: 3 rooms$"
  "seat|^Room: seated at chair 1 "
  "table fish|^Fish: fish [0-9]+ of kind [0-9]+ on the table"
  "shot|^Fire: chair 1 shot [0-9]+ at fish [0-9]+$"
  "flush|^FireCache: flush$"
  "fish_net|^fishgameserver: fish_net net_type 1 factor 1 count [0-9]+ victims [0-9,]+ fire_id [0-9,]+$"
  "net result|^Fish: net result of chair 1: [1-9][0-9]* victims"
  "award|^Award: chair 1 won [0-9]+ on kind [0-9]+$"
  "leaving|^Fish: fish [0-9]+ of kind [0-9]+ left the table"
  "coins|^Coins: chair 1 flight ended, [0-9]+$"
  "opponent|^Opponent: chair 2 fired$"
  "opponent net|^Fish: net result of chair 2: [1-9][0-9]* victims"
)
# The platform SDK's roads: each must appear, in any order against the road
# above (the SDK answers and the connection race each other).
sdk_road=(
  "sdk login|^Login: platform SDK login$"
  "sdk login|^Login: platform SDK login succeeded"
  "google pay|^order_id:O[0-9]+ product_id"
  "google pay|^getOrderMessage:"
  "google pay|^receipt_data ok"
  "google pay|^Shop: GooglePay purchase done, isOk true"
  "kirip pay|^KiripPay OnServerPayBegin order_id:K[0-9]+"
  "kirip pay|^UniWebRoot.OnReceivedMessage close"
  "kirip pay|^KiripPay kirip_pay_end order_id:K[0-9]+"
  "kirip pay|^Kirip Pay Finished!!"
  "kirip pay|^Shop: KiripPay purchase done, isOk true"
)
# The waves, in any order besides the road: the scripted wave's fish leave
# the table under the tags the server counts (1000, 1005, ... and the special
# fish's 9000), and so do the cluster's three fish (2000, 2005, 2010).
# The server's wave and cluster race the hall and the single fish, so they are
# looked for anywhere in the run.
waves=("story|^Fish: story started")
for tag in 1000 1005 1010 1015 1020 1025 1030 1035 9000; do
  waves+=("story|^Fish: fish $tag of kind [0-9]+ left the table")
done
for tag in 2000 2005 2010; do
  waves+=("cluster|^Fish: fish $tag of kind [0-9]+ left the table")
done
# The hall's lists and shows run beside the fish: the grid's first fill, the
# count-down's end after 4 s and the ready-go's after 0.8 s more.
waves+=("lists|^Lists: wrap grid filled entries 0,1,2,3,4,5 of 50")
waves+=("lists|^Lists: count-down ended")
waves+=("lists|^Lists: ready-go ended")
# The recycling list binds its eight rows at once; the loop list's window
# takes its first seven entries in the frame after.
waves+=("lists|^Lists: recycling list shows 8 rows for 30 friends, 8 bound")
waves+=("lists|^Lists: loop list shows entries 0,1,2,3,4,5,6 of 40")
# The rooms, the sit-down and the cannon, besides the road: they race the
# hall and the fish. The selected avatar is timed (3 s) and runs out once.
waves+=("rooms|^Room: the room list holds cells 1, 2, 3$")
waves+=("avatars|^OnGetAvatarInfo$")
waves+=("seat|^Room: seated at chair 1 of room 1, multiple 1, playing true$")
waves+=("cannon|^Cannon: chair 1 shows avatar 2's weapon at multiple 1$")
waves+=("cannon|^Cannon: chair 1 fires shot [0-9]+ at multiple 1")
waves+=("cannon|^Cannon: chair 1 fires shot 3 at multiple 1")
waves+=("avatars|^Cannon: avatar 2 timed out, current avatar 2$")
waves+=("seat|^Room: player 10002 at chair 2$")
# The special deaths once the first fish is on the table: a bomb without
# the death roots kills its fish at once, a bomb with them leaves its death
# object and takes the server's result for its net; a score pop-up and a
# camera shake that reports its end.
deaths=(
  "deaths|SpecialMonsterDieLogic\\.ActSpecialFishDie Begin"
  "deaths|^AttackCommander KillMonster: fish 9901 of kind 3, chair 1, bonus 300"
  "deaths|^SpecialMonsterDieLogic: BombFishDie made under SpFishDieMg"
  "deaths|^Deaths: two bombs started, the second with the death roots"
  "deaths|^AttackCommander KillMonster: fish 9903 of kind 3, chair 1, bonus 120"
  "pop-up|^Deaths: score pop-up \\+300 shown"
  "shake|^Deaths: camera shake bomb_explode ended"
)
waves+=("${deaths[@]}")
# The fish king: the server kills the king (tag 115) with one of its people
# (tag 105); the king's show strikes both, and both leave the table.
waves+=("fish king|^FishKingManager Lightning: king 115 of kind 20 strikes 2 victims for chair 3")
waves+=("fish king|^Fish: fish 115 of kind 20 left the table")
waves+=("fish king|^Fish: fish 105 of kind 2 left the table")
# The gold ranking the hall's script asks for after the login: the answer's
# two rows and the pushes' six, handed to the rank panel's script.
waves+=("rankings|^Rank: 8 rows for gold$")
# The launch report: its own connection to the game server, once the server
# list is read; it races the update and the login.
waves+=("report|StartAppUpload\\.Init,start to connect")
waves+=("report|^StartAppUpload\\.UploadStartApp$")
waves+=("report|^upload_msg\\.response$")
# A skill once seated: the local player's rolling ball is loaded, fired, and
# ends when its time is up.
waves+=("skills|^Skills: chair 1 loads skill 104$")
waves+=("skills|^Skills: fire bullet type -3 at -?[0-9]+ degrees, multiple 1$")
waves+=("skills|^Skills: chair 1 fired its skill$")
waves+=("skills|^Skills: chair 1's skill ended$")
# Lines shown as they come besides the road: the bundles each preload run
# opened, every configuration table and connection state, and failures of
# the road's own steps, and the event reports the endpoint took.
shown="^TLog.SendPost Ok|^LoadAssetBundle ok|^LogError: Login: |^LogWarning: Login: |^LogError: LuaManager|^Config table loaded: |^network state:|^Login: |^LuaManager|^Version: appVer|^HeartbeatTimer|^HeartbeatSender"
# The fish that come and go on the table.
shown="$shown|^Fish: "
# The seats' coin icons and the coin flights to them.
shown="$shown|^Coins: "
# The hall's count-down, ready-go and wrap grid.
shown="$shown|^Lists: "
# The update's own lines.
shown="$shown|^HandleUpdateInfo|^UpdateErrorPage|^extractAllFiles|^zipFile:|^HandleInstallApp"
# The hit detector's probe shot, and the local player.
shown="$shown|^Hit: |^Player: "
# The rooms, the seat and the cannon.
shown="$shown|^Room: |^Cannon: |^OnGetAvatarInfo"
# The special deaths, the score pop-up and the camera shake.
shown="$shown|^Deaths: |SpecialMonsterDieLogic|^AttackCommander KillMonster: fish 99"
# The fish king's show.
shown="$shown|^FishKingManager "
# The rankings handed to the script.
shown="$shown|^Rank: "
# The table: shots, flushes, the server's reading of them, awards and the
# other player.
shown="$shown|^Fire: |^FireCache: |^fishgameserver: fish_net |^Award: |^Opponent: "
# The launch report.
shown="$shown|StartAppUpload"
# The skills.
shown="$shown|^Skills: "

# The whole game on one road, one line each, in this order (a label with a
# leading ~ races the steps around it and is looked for anywhere; one with a
# leading & starts a branch that races the steps from the one with a leading
# +, looked for after the step before that): the hot
# update and its version, the launch report answered on its own connection,
# the SDK login (ON_SDK_LOGIN_SUCCESS) and the game's login with its open id,
# the seat, a fish, a shot, its hit, the fish_net report, a kill of the local
# player's, its coins (PLAYER_FLY_COIN_END), the bomb fish going off, the
# answer to its own report (net type -1) and its blast, its score panel
# counted up to its gold, the capture and the client's summary.
game_road=(
  "update|^Installer ExtractAllFiles Ok$"
  "update|^Version: appVer: [0-9.]+, resVer: 1\\.0\\.0\\.1$"
  "~report|^upload_msg\\.response$"
  "sdk login|^Login: platform SDK login succeeded"
  "login|^Login: login_openid2 response, uid [0-9]+"
  "room|^Room: seated at chair 1 of room "
  "spawn|^Fish: fish [0-9]+ of kind [0-9]+ on the table"
  "fire|^Fire: chair 1 shot [0-9]+ at fish [0-9]+$"
  "hit|^Hit: shot [0-9]+ of chair 1 hit [1-9][0-9]* fish$"
  "fish net|^FireCache: flush$"
  "+kill|^AttackCommander KillMonster: fish [0-9]+ of kind [0-9]+, chair 1, "
  "coins|^Coins: chair 1 flight ended, [0-9]+$"
  "&special|^Fish: the bomb fish [0-9]+ of chair 1 goes off$"
  "special|^Fish: net result of chair 1: [1-9][0-9]* victims, net type -1$"
  "special|^BombFishDieLogic: the bomb of fish [0-9]+ explodes"
  "score panel|^SpecialDieUi: template [0-9]+ counted to [1-9][0-9]*$"
  "capture|^fishclient: screen capture written to .*: 1280 x 720 PNG, [0-9]+ bytes$"
  "summary|^fishclient: [0-9]+ frames run"
)

label_of() {
  local line="$1" entry
  for entry in "${road[@]}" "${table_road[@]}" "${sdk_road[@]}"; do
    if [[ "$line" =~ ${entry#*|} ]]; then
      echo "${entry%%|*}"
      return
    fi
  done
  for entry in "${waves[@]}"; do
    if [[ "$line" =~ ${entry#*|} ]]; then
      echo "${entry%%|*}"
      return
    fi
  done
  case "$line" in
    LoadAssetBundle\ ok*) echo "bundle" ;;
    TLog.SendPost\ Ok*) echo "report" ;;
    Version:\ appVer*) echo "version" ;;
    network\ state:*) echo "connection" ;;
    Fish:\ tree*) echo "fish ai" ;;
    Fish:\ fish\ *\ stands*|Fish:\ fish\ *\ stops*) echo "fish clips" ;;
    Fish:*) echo "fish" ;;
    Coins:*) echo "coins" ;;
    Hit:*) echo "hit" ;;
    Player:*) echo "player" ;;
    *) echo "" ;;
  esac
}

# The bad inputs the client itself is given.
capture="$work/capture.png"
client_bad=()
if [ "$bad" = sdk-cancel ]; then
  sed 's/"facebook": {"login": "success"/"facebook": {"login": "cancel"/' resources/builtin/android_profile.json \
    >"$work/android_profile.json"
  client_bad=(--android-profile "$work/android_profile.json")
  echo "demo: bad input: the profile cancels the SDK login"
elif [ "$bad" = capture ]; then
  capture="$work/no-such-folder/capture.png"
  echo "demo: bad input: the capture goes to a folder that does not exist"
fi

echo "demo: running fishclient for $seconds s"
# The server's reading of each fish_net joins the client's lines as it comes.
{
  "$build/src/app/fishclient" --data "$work/data" --streaming "$work/streaming" --builtin resources/builtin \
    --settings "$work/settings.json" --paced --fps 60 --seconds "$seconds" --capture "$capture" "${client_bad[@]}" "$@" \
    --log-level info 2>&1 &
  client_pid=$!
  tail -n +1 -F --pid="$client_pid" "$work/server.log" 2>/dev/null | grep --line-buffered '^fishgameserver: fish_net ' &
  wait "$client_pid"
  rc=$?
  wait
  exit "$rc"
} |
  tee "$work/client.log" |
  while IFS= read -r line; do
    label="$(label_of "$line")"
    if [ -n "$label" ] || [[ "$line" =~ $shown ]]; then
      case "$line" in LogError:* | LogWarning:*) label="failure" ;; esac
      printf '  %-13s %s\n' "${label:-road}" "$line"
    fi
  done
client_rc=${PIPESTATUS[0]}

stop_servers

# The whole game's road: one line per step, printed in the road's order;
# the first step that did not happen ends the demo, named with the line
# that says why.
capture_failure="$(grep -m1 '^fishclient: cannot write the capture' "$work/client.log")"
[ -z "$capture_failure" ] || fail "capture (fishclient exit code $client_rc): $capture_failure"
game_lines=()
next_line=1
step_start=1
branch_start=1
for entry in "${game_road[@]}"; do
  label="${entry%%|*}"
  pattern="${entry#*|}"
  if [ "${label#\~}" != "$label" ]; then
    label="${label#\~}"
    found="$(grep -n -m1 -E "$pattern" "$work/client.log")"
  else
    if [ "${label#&}" != "$label" ]; then
      label="${label#&}"
      step_start=$branch_start
    else
      step_start=$next_line
    fi
    if [ "${label#+}" != "$label" ]; then
      label="${label#+}"
      branch_start=$step_start
    fi
    found="$(tail -n +"$step_start" "$work/client.log" | grep -n -m1 -E "$pattern")"
    [ -n "$found" ] && next_line=$((step_start + ${found%%:*}))
  fi
  if [ -z "$found" ]; then
    why="$(grep -m1 -E '^(LogError|LogWarning): |^fishclient: cannot' "$work/client.log")"
    fail "$label (no line matching \"$pattern\"; fishclient exit code $client_rc)${why:+: $why}"
  fi
  game_lines+=("$(printf '  %-13s %s' "$label" "${found#*:}")")
done

[ "$client_rc" -eq 0 ] || fail "run fishclient (exit code $client_rc): $(grep -m1 'LogError\|fishclient:' "$work/client.log")"

# Each step of a road must appear after the one before it.
check_in_order() {
  local -n steps="$1"
  local next=0 line pattern entry why
  while IFS= read -r line; do
    [ "$next" -ge "${#steps[@]}" ] && break
    pattern="${steps[$next]#*|}"
    [[ "$line" =~ $pattern ]] && next=$((next + 1))
  done <"$work/client.log"
  if [ "$next" -lt "${#steps[@]}" ]; then
    entry="${steps[$next]}"
    why="$(grep -m1 '^LogError: Login: \|^LogError: LuaManager\|^LogError: AppFacade: the Lua scripts' "$work/client.log")"
    fail "${entry%%|*} (no line matching \"${entry#*|}\")${why:+: $why}"
  fi
}
check_in_order road
check_in_order table_road
# A normal run logs no failure.
failure="$(grep -m1 -E '^(LogError|LogWarning|LogException): |^DispatchEvent Error' "$work/client.log")"
[ -z "$failure" ] || fail "a clean run (a failure was logged: $failure)"
for entry in "${sdk_road[@]}" "${waves[@]}"; do
  grep -Eq "${entry#*|}" "$work/client.log" || fail "${entry%%|*} (no line matching \"${entry#*|}\")"
done
# The screen capture of the last frame, as the scripts' capture makes it.
[ -s "$work/capture.png" ] || fail "capture (no picture written by --capture)"
capture_size="$(od -An -tu1 -j16 -N8 "$work/capture.png" |
  awk '{printf "%d x %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')"
[ "$capture_size" = "1280 x 720" ] || fail "capture (the picture is $capture_size, not 1280 x 720)"
echo "demo: the whole game on one road:"
printf '%s\n' "${game_lines[@]}"
count() { grep -c -E "$1" "${2:-$work/client.log}"; }
printf '  %-13s %s\n' "summary" "fish spawned $(count '^Fish: fish [0-9]+ of kind [0-9]+ on the table'), \
shots $(count '^Fire: chair 1 shot '), fish_net sent $(count '^fishgameserver: fish_net ' "$work/server.log"), \
kills $(count '^AttackCommander KillMonster: .*, chair 1, '), coin flights $(count '^Coins: chair 1 flight ended'), \
special deaths $(count 'SpecialMonsterDieLogic\.ActSpecialFishDie Begin')"
summary="$(grep -m1 '^fishclient: [0-9]* frames run' "$work/client.log")"
echo "demo: the main road ran end to end; ${summary#fishclient: }"
exit 0
