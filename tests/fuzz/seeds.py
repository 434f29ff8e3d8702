#!/usr/bin/env python3
"""Writes the fuzz targets' seeds into corpus/ from the shipped tables and the development server's own answers.

Run it from anywhere after a build; it replaces only the files that it writes itself, so findings added by hand stay.
The server's answers are those to the requests of a game that the driver plays against it: the lobby and a level.
"""
import base64
import gzip
import hashlib
import json
import pathlib
import subprocess
import tempfile
import urllib.parse
import urllib.request

root = pathlib.Path(__file__).resolve().parents[2]
corpus = pathlib.Path(__file__).resolve().parent / "corpus"
tables = root / "assets/tables"


def write(target, name, text):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(text.encode() if isinstance(text, str) else text)


def levels():
    headers = json.loads((tables / "game.json").read_text())
    boards = json.loads((tables / "map.json").read_text())
    chosen, per_mode = [], {}
    for header in headers:
        mode = header["game_mode"]
        if per_mode.get(mode, 0) < 3 or header["map_count"] > 1 and per_mode[mode] < 5:
            per_mode[mode] = per_mode.get(mode, 0) + 1
            chosen.append(header)
    for header in chosen:
        lines = [json.dumps(header, separators=(",", ":"), ensure_ascii=False)]
        for board in sorted((b for b in boards if b["gid"] == header["gid"]), key=lambda b: b["mid"]):
            lines += [board[key] for key in ("board_data", "road", "drop", "drop_block_prob", "moving", "rotation",
                                             "map_param")]
        write("level", f"shipped-{header['gid']}", "\n".join(lines) + "\n")
    # Moves and boards past what the game table's reader holds them to, on the first level's board.
    first = dict(headers[0], move_count=2147483647, trophy_move_count=2147483647, map_count=-3)
    board = next(b for b in boards if b["gid"] == first["gid"])
    write("level", "moves-out-of-range", "\n".join(
        [json.dumps(first, separators=(",", ":"))] + [board[key] for key in ("board_data", "road", "drop",
                                                                             "drop_block_prob", "moving", "rotation",
                                                                             "map_param")]) + "\n")


# The question of the fuzz target "replies" that each path answers.
QUESTIONS = {"/json/": 0, "/xpm/get_xpm_info": 1, "/common/gg_family": 2, "/game_data": 3, "/get_user_notice": 4,
             "/game_start": 5, "/v1/session": 6, "/v1/request": 6}


def played_requests(folder):
    """The requests of a short game against the development server, each with the server's answer."""
    bin = root / "build/bin"
    tables_copy = folder / "tables"
    subprocess.run(["cp", "-r", str(tables), str(tables_copy)], check=True)
    server = subprocess.Popen([bin / "fizzgrove-server", "--port", "0", "--tables", tables_copy, "--data-dir",
                               folder / "data"], stdout=subprocess.PIPE, text=True)
    try:
        address = server.stdout.readline().strip()
        subprocess.run([bin / "fizzgrove-drive", "--server", address, "--quiet", "--data-dir", folder / "game"],
                       input="lobby\nlevel 1\nautoplay\nlobby\n", text=True, check=True, capture_output=True)
        played = []
        for line in (folder / "data/requests.jsonl").read_text().splitlines():
            request = json.loads(line)
            if not isinstance(request.get("body", ""), str):
                request["body"] = json.dumps(request["body"], separators=(",", ":"))
            fields = {name: value.replace("***", "key") for name, value in request.get("fields", {}).items()}
            query = urllib.parse.urlencode(fields)
            url = address.rstrip("/") + request["path"]
            if request["method"] == "GET":
                call = urllib.request.Request(url + "?" + query)
            else:
                body = request.get("body") or query
                call = urllib.request.Request(url, data=body.encode(), method=request["method"])
            try:
                with urllib.request.urlopen(call) as reply:
                    answer = reply.read()
            except urllib.error.HTTPError as refusal:
                answer = refusal.read()
            played.append((request, fields, answer))
        return played, {file.name: file.read_bytes() for file in (folder / "game").iterdir() if file.is_file()}
    finally:
        server.terminate()
        server.wait()


def answers(played):
    seen = set()
    for request, fields, answer in played:
        question = QUESTIONS.get(request["path"])
        if question is None:
            continue
        name = request["path"].strip("/").replace("/", "-") + "-" + fields.get("ad_type", fields.get("patch", ""))
        if name in seen:
            continue
        seen.add(name)
        write("replies", name.rstrip("-"), bytes([question]) + answer)
        if len(answer) < 8192:
            write("replies", name.rstrip("-") + "-gzipped", bytes([question | 8]) + answer)
    # One answer that serves both steps of the sync, as the loopback service answers every request alike.
    sync = {}
    for request, fields, answer in played:
        if request["path"] == "/game_data":
            sync.update(json.loads(answer))
    for member in list(sync):
        if isinstance(sync[member], list) and member != "m_DATA_VERSION":
            sync[member] = sync[member][:8]
    write("replies", "game_data-both", bytes([3]) + json.dumps(sync, separators=(",", ":")).encode())


def played_routes(played):
    seen = set()
    for request, fields, _ in played:
        if request["path"].startswith("/promotions/files/") or request["path"] in seen:
            continue
        seen.add(request["path"])
        lines = [request["method"], request["path"]] + [f"{name}={value}" for name, value in fields.items()]
        write("serverroutes", "played-" + request["path"].strip("/").replace("/", "-"),
              "\n".join(lines) + "\n\n" + request.get("body", ""))


def preferences(stored):
    """The file of the game that was played, as it stands and as its two spaces."""
    write("preferences", "played", b"\x00" + stored)
    _, enciphered, plain = stored.split(b"\n", 2)
    key = hashlib.sha256(plain).hexdigest()
    secret = subprocess.run(["openssl", "enc", "-d", "-aes-256-ecb", "-K", key], input=base64.b64decode(enciphered),
                            capture_output=True, check=True).stdout
    write("preferences", "played-spaces", b"\x01" + plain + b"\x00" + secret)
    write("preferences", "empty-spaces", b"\x01")
    write("preferences", "damaged", b"\x00" + stored[:-3])


def offline_game(folder):
    """The data folder of a game played offline, whose analytics events wait in their restore file."""
    subprocess.run([root / "build/bin/fizzgrove-drive", "--quiet", "--data-dir", folder / "offline"],
                   input="lobby\nlevel 1\nautoplay\nlobby\n", text=True, check=True, capture_output=True)
    return {file.name: file.read_bytes() for file in (folder / "offline").iterdir() if file.is_file()}


# The table files in the order of the fuzz target "localtable".
LOCAL_FILES = ["TableVersion.txt", "SpecCoin.txt", "Option.txt", "Event.txt", "EventReward.txt", "Collect.txt",
               "DynamicSuc.txt", "DynamicTry.txt", "LevelData.txt", "MapData.txt", "IntersitialAds.txt",
               "ChristmasCoinPackage.txt", "ChristmasPackage.txt", "ChristmasRoulette.txt", "DailyQuest.txt",
               "SpecItem.txt"]
LOCAL_TABLES = {"SpecCoin.txt": "coin", "Option.txt": "option", "Event.txt": "event", "EventReward.txt": "event_reward",
                "Collect.txt": "collect", "DynamicSuc.txt": "dynamic_suc", "DynamicTry.txt": "dynamic_try",
                "LevelData.txt": "game", "MapData.txt": "map", "IntersitialAds.txt": "interstitial_ad",
                "ChristmasCoinPackage.txt": "event_christmas_coin_package",
                "ChristmasPackage.txt": "event_christmas_package",
                "ChristmasRoulette.txt": "event_christmas_roulette", "DailyQuest.txt": "mellow_pup_trail"}


def local_tables(game_files):
    """Each file as the game keeps it after a sync, and its JSON, which the target enciphers itself."""
    for index, name in enumerate(LOCAL_FILES):
        if name in LOCAL_TABLES:
            rows = json.loads((tables / f"{LOCAL_TABLES[name]}.json").read_text())
            if isinstance(rows, list):
                rows = rows[:12]
            write("localtable", f"{name}-json", bytes([index]) + json.dumps(rows, separators=(",", ":")).encode())
        if name in game_files and len(game_files[name]) < 16384:
            write("localtable", f"{name}-stored", bytes([index | 16]) + game_files[name])


def analytics_restore(offline_files):
    write("analyticsrestore", "played", offline_files["AppEventRestore.json"])
    write("analyticsrestore", "empty", b"\xef\xbb\xbf[]")


def settings_overlays():
    write("settingsoverlay", "shipped", (root / "assets/settings.json").read_bytes())
    write("settingsoverlay", "store", '{"store": {"outcome": "Cancel", "unavailable": ["coin_1"]}, "offline": true}')
    write("settingsoverlay", "server", '{"server": "http://127.0.0.1:1", "simulation": {"utcOffsetHours": 9}}')


def server_routes():
    requests = {
        "versions": "POST\n/game_data\nmode=version\n\n",
        "tables": 'POST\n/game_data\nmode=table\ndata_info="coin,option,game"\n\n',
        "load-game": "POST\n/load_game\ngid=3\n\n",
        "load-map": "POST\n/load_map\ngid=3\n\n",
        "save-game": "POST\n/save_game\ngame=" + json.dumps([json.loads((tables / "game.json").read_text())[2]]) +
                     "\n\n",
        "session": 'POST\n/v1/session\n\n{"device_id":"d1","session":"s1"}',
        "lookup": "GET\n/json/\n\n",
        "age-gate": "POST\n/common/gg_family\nstudio_id=qv\napp_id=0\n\n",
        "analytics": 'POST\n/analytics/event\n\n{"event_name":"level_start","data":{"level":1}}',
        "crash": 'POST\n/1/classes/CrashReport\n\n{"message":"x"}',
        "promotion": "GET\n/promotions/landing\nads=1\n\n",
        "store": "GET\n/store/apps/details\nid=x\n\n",
        "texts": "POST\n/m_json_lang.php\n\n",
        "notices": "POST\n/get_user_notice\ndevice_id=d1\n\n",
        "canvas": "POST\n/canvas/load\n\n",
    }
    for name, text in requests.items():
        write("serverroutes", name, text)


TABLES = {
    "coin": "m_SPEC_COIN", "option": "m_SPEC_OPTION", "event": "m_SPEC_EVENT", "event_reward": "m_SPEC_EVENT_REWARD",
    "collect": "m_SPEC_COLLECT", "dynamic_suc": "m_SPEC_DYNAMIC_SUC", "dynamic_try": "m_SPEC_DYNAMIC_TRY",
    "game": "m_SPEC_GAME", "map": "m_SPEC_MAP", "interstitial_ad": "m_SPEC_AD_INTERSTITIAL",
    "event_christmas_coin_package": "m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE",
    "event_christmas_package": "m_SPEC_EVENT_CHRISTMAS_PACKAGE",
    "event_christmas_roulette": "m_SPEC_EVENT_CHRISTMAS_ROULETTE", "mellow_pup_trail": "m_SPEC_MELLOW_PUP_TRAIL",
}


def server_tables():
    """Each table alone, as a sync that finds only it newer receives it, and the levels with their boards."""
    for name, member in TABLES.items():
        rows = json.loads((tables / f"{name}.json").read_text())
        if isinstance(rows, list):
            rows = rows[:12]
        write("tables", name, json.dumps({member: rows}, separators=(",", ":")))
    game = json.loads((tables / "game.json").read_text())[:3]
    board = [row for row in json.loads((tables / "map.json").read_text()) if row["gid"] <= 3]
    write("tables", "levels", json.dumps({"m_SPEC_GAME": game, "m_SPEC_MAP": board}, separators=(",", ":")))


def packed_directories():
    def record(path, content):
        name = path.encode("utf-16-le")
        return (len(path).to_bytes(4, "little") + name + len(content).to_bytes(4, "little") + content.encode())

    write("packeddirectory", "levels", b"\x01" + record("game.txt", '[{"gid":1}]') + record("tables/map.txt", "[]"))
    write("packeddirectory", "empty", b"\x01")
    write("packeddirectory", "gzip", b"\x00" + gzip.compress(record("a.txt", "a"), mtime=0))


levels()
server_routes()
with tempfile.TemporaryDirectory() as scratch:
    played, game_files = played_requests(pathlib.Path(scratch))
    offline_files = offline_game(pathlib.Path(scratch))
answers(played)
played_routes(played)
preferences(game_files["preferences"])
local_tables(game_files)
analytics_restore(offline_files)
settings_overlays()
server_tables()
packed_directories()
