#!/usr/bin/env python3
"""Writes the fuzz targets' seeds into corpus/ from the shipped tables and the development server's own answers.

Run it from anywhere; it replaces only the files that it writes itself, so findings added by hand stay.
"""
import json
import pathlib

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
        lines = [
            " ".join(str(header[key]) for key in ("game_mode", "move_count", "map_count", "star_point_1",
                                                 "star_point_2", "star_point_3")),
            header["collect_data"],
            header["map_mode"],
        ]
        for board in sorted((b for b in boards if b["gid"] == header["gid"]), key=lambda b: b["mid"]):
            lines += [board[key] for key in ("board_data", "road", "drop", "drop_block_prob", "moving", "rotation",
                                             "map_param")]
        write("level", f"shipped-{header['gid']}", "\n".join(lines) + "\n")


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


levels()
server_routes()
