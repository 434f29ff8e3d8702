"""Recipes for the sound effects, by folder and clip name. Each gives (level in decibels, sound)."""

from . import music
from .synth import (bass, bell, boom, bubble, crunch, fizz, flute, glide, knock, looped, marimba, mix, pentatonic, pluck,
                    puff, reverb, run, shaped, twinkle, whoosh)

# What is heard all the time is faint; only rare moments are full.
FAINT, SOFT, PLAIN, FULL = -28, -23, -19, -16


def finished(*layers, room=0.16):
    return shaped(reverb(mix(*layers), room, 0.45), 0.001, 0.1)


def effect(level, *layers):
    return level, finished(*layers)


def loop(level, seconds, sound):
    return level, looped(sound, seconds)


def scale(first, count, step=1):
    return [pentatonic(first + index * step) for index in range(count)]


def fanfare(level, lead_in, step, chord, ring=1.0):
    """A few rising notes that land on a chord."""
    landing = step * len(lead_in.split())
    return effect(level, (0, 0.8, run(marimba, lead_in, step)), (0, 0.5, run(flute, lead_in, step, step * 1.2)),
                  (landing, 0.5, run(bell, chord, 0.015, ring * 1.3)), (landing, 0.3, run(flute, chord, 0, ring * 0.7)),
                  (landing, 0.6, bass("C3", ring)), (landing + 0.1, 0.16, twinkle(7, ring * 0.7)))


def blast(level, seconds, depth, sparks):
    return effect(level, (0, 1, boom(seconds, depth)), (0.04, 0.2, fizz(sparks, seconds * 0.7)),
                  (0.08, 0.12, twinkle(sparks, seconds * 0.8, depth)))


def beam(start):
    return mix((0, 0.5, glide(start, start / 4, 0.32, 3, 0.03)), (0, 0.9, whoosh(0.36, 3200, 700)), (0, 0.5, knock(240)))


def wheel_slowing(seconds=5, ticks=56):
    """The pointer's ticks on a wheel that slows along a circular ease."""
    times = [seconds * (1 - (1 - (tick / (ticks + 0.05)) ** 2) ** 0.5) for tick in range(ticks + 1)]
    audible = [time for time, before in zip(times[1:], times) if time - before > 0.035]
    rattle = [step * 0.035 for step in range(int(audible[0] / 0.035))]
    return mix(*((time, 1, knock(950 - 50 * time, 0.04)) for time in rattle + audible))


def board():
    combos = {f"MZ_ingame_sfx_combo_{step + 1:02}":
              effect(PLAIN, (0, 1, marimba(pentatonic(step - 1))), (0.05, 0.45, bell(pentatonic(step + 1), 0.5)))
              for step in range(10)}
    return combos | {
        "MZ_ingame_sfx_click": effect(FAINT, (0, 1, bubble(620, 0.05))),
        "MZ_ingame_sfx_move": effect(FAINT, (0, 1, whoosh(0.14, 600, 1800)), (0.02, 0.3, bubble(420))),
        "MZ_ingame_sfx_block_move": effect(FAINT - 3, (0, 1, knock(330))),
        "MZ_ingame_sfx_block_clear": effect(SOFT, (0, 1, bubble(640)), (0.035, 0.6, bubble(900)), (0, 0.3, puff(0.05, 1500, 4000))),
        "MZ_ingame_sfx_block_missmatch": effect(SOFT, (0, 1, run(marimba, "E4 C4", 0.11, 0.22))),
        "MZ_ingame_sfx_shuffle": effect(PLAIN, (0, 1, whoosh(0.5, 400, 2400)), (0.4, 1, whoosh(0.5, 2400, 500)),
                                        (0.05, 0.3, run(marimba, scale(0, 6) + scale(4, 5, -1), 0.07))),
        "MZ_ingame_sfx_fusion": effect(PLAIN, (0, 0.6, glide(300, 900, 0.2, 1)), (0.1, 0.6, run(bell, "G5 C6 E6", 0.05, 0.5))),
        "MZ_ingame_sfx_collect": effect(SOFT, (0, 1, run(bell, "A5 D6", 0.05, 0.3))),
        "MZ_ingame_obj_mission_fly": effect(FAINT, (0, 1, whoosh(0.35, 800, 3000)), (0, 0.15, glide(600, 1300, 0.3, 1))),
        "MZ_ingame_obj_mission_get": effect(SOFT, (0, 1, bell("E6", 0.3)), (0, 0.6, bubble(800))),
        "MZ_ingame_obj_ginger_S": effect(SOFT, (0, 1, crunch(3, 0.08, 1200, 4500)), (0, 0.3, bell("G6", 0.2))),
        "MZ_ingame_obj_ginger_L": effect(PLAIN, (0, 1, run(flute, "G5 E5 G5 C6", 0.09, 0.16)), (0.25, 0.25, twinkle(5, 0.4))),
        "MZ_ingame_obj_chocolet": effect(SOFT, (0, 1, knock(420)), (0.02, 0.9, crunch(3, 0.1, 500, 2200, 3))),
        "MZ_ingame_obj_cracker": effect(SOFT, (0, 1, crunch(6, 0.18, 900, 3800, 5)), (0, 0.4, knock(300))),
        "MZ_ingame_obj_jelly": effect(SOFT, (0, 1, glide(190, 480, 0.22, 3, 0.16))),
        "MZ_ingame_obj_diggingblock_s": effect(SOFT, (0, 1, crunch(3, 0.1, 300, 1500, 7)), (0, 0.7, knock(200))),
        "MZ_ingame_obj_diggingblock": effect(PLAIN, (0, 1, crunch(7, 0.26, 250, 1700, 8)), (0, 0.8, knock(160, 0.14))),
        "MZ_ingame_sfx_exblock": effect(PLAIN, (0, 1, crunch(14, 0.6, 150, 900, 9)), (0, 0.7, boom(0.5))),
    }


def specials():
    return {
        "MZ_ingame_sfx_14_1": effect(PLAIN, (0, 1, beam(1500))),
        "MZ_ingame_sfx_14_2": effect(PLAIN, (0, 1, beam(1800))),
        "MZ_ingame_sfx_4141": effect(FULL, (0, 1, beam(1400)), (0.09, 1, beam(1900)), (0, 0.6, boom(0.4))),
        "MZ_ingame_sfx_4133": effect(FULL, (0, 1, boom(0.7, 60)), (0.05, 0.8, beam(1200)), (0.2, 0.8, beam(1500)),
                                     (0.35, 0.8, beam(1900))),
        "MZ_ingame_sfx_33": blast(PLAIN + 1, 0.5, 80, 4),
        "MZ_ingame_sfx_3333": blast(FULL, 1.0, 55, 9),
        "MZ_ingame_sfx_5151": effect(FULL, (0, 0.3, run(bell, scale(-3, 13), 0.05)), (0, 0.8, whoosh(0.7, 300, 3500)),
                                     (0.6, 1.2, boom(1.3, 50)), (0.7, 0.2, twinkle(14, 1.2))),
        "MZ_ingame_sfx_15_start": effect(PLAIN, (0, 0.5, run(bell, scale(0, 8), 0.04, 0.5)), (0, 0.6, whoosh(0.4, 500, 3000))),
        "MZ_ingame_sfx_15_loop": loop(FAINT, 0.8, run(bell, scale(4, 5) + scale(9, 5, -1), 0.08, 0.5)),
        "MZ_ingame_sfx_15_firework": effect(FAINT, (0, 1, glide(700, 1700, 0.16, 2)), (0, 0.5, whoosh(0.16, 1500, 4000))),
        "MZ_ingame_sfx_15_boom": effect(SOFT, (0, 1, knock(280, 0.1)), (0, 0.5, bubble(950))),
        "MZ_ingame_sfx_15_end": effect(PLAIN, (0, 1, boom(0.45, 90)), (0, 0.3, run(bell, "C6 E6 G6", 0.03))),
        "MZ_ingame_sfx_22_start": effect(SOFT, (0, 1, glide(260, 760, 0.25, 2, 0.05))),
        "MZ_ingame_sfx_22_loop": loop(FAINT, 0.48, run(knock, [300, 380, 340, 420] * 2, 0.06)),
        "MZ_ingame_sfx_22_end": blast(PLAIN, 0.35, 100, 3),
        "MZ_ingame_sfx_2222_loop": loop(FAINT, 0.4, run(knock, [220, 330, 260, 390] * 2, 0.05)),
        "MZ_ingame_sfx_2222_end": blast(FULL, 0.7, 65, 6),
        "sfx_2x2_start": effect(SOFT, (0, 0.6, glide(380, 1100, 0.45, 1.5, 0.07)), (0, 1, whoosh(0.5, 700, 2600))),
        "sfx_2x2_explosion": blast(PLAIN, 0.3, 110, 3),
    }


def play():
    stars = {f"MZ_ingame_sfx_Star_{number}":
             effect(FULL - 1, (0, 0.7, knock(220, 0.1)), (0, 0.6, run(bell, chord, 0.03, 0.9)), (0.1, 0.12, twinkle(2 * number, 0.4)))
             for number, chord in enumerate(("E5 G5 C6", "G5 C6 E6", "C6 E6 G6"), 1)}
    return stars | {
        "MZ_ingame_bgm_mode_FE": fanfare(FULL - 1, "G4 C5 E5 G5 E5 G5", 0.15, "E5 G5 C6", 1.1),
        "MZ_ingame_bgm_SF": fanfare(FULL, "C5 E5 G5 A5 B5", 0.09, "G5 C6 E6"),
        "MZ_ingame_bgm_SF_loop": (PLAIN - 1, music.party()),
        "MZ_ingame_bgm_SF_end": fanfare(FULL, "G5 A5 B5", 0.13, "E5 G5 C6", 1.2),
        "MZ_ingame_bgm_gameover": effect(PLAIN, (0, 1, run(flute, "E5 D5 C5 B4", 0.28, 0.32)), (1.12, 1, flute("A4", 0.9)),
                                         (0, 0.3, run(pluck, "F3 A3 C4", 0.04, 1.1)), (1.12, 0.3, run(pluck, "A2 E3 C4", 0.05, 1.3))),
        "MZ_ingame_sfx_SF": effect(SOFT, (0, 0.4, glide(600, 1600, 0.18, 1)), (0.16, 1, puff(0.2, 400, 2500)), (0.18, 0.3, twinkle(4, 0.25))),
        "MZ_ingame_sfx_count_loop": loop(FAINT, 0.28, run(marimba, "C6 E6 D6 G6", 0.07, 0.1)),
        "MZ_ingame_sfx_count_end": effect(PLAIN, (0, 1, run(bell, "G5 C6", 0.06))),
        "MZ_ingame_sfx_5move": effect(PLAIN, (0, 1, run(marimba, scale(0, 5), 0.06)), (0, 0.6, whoosh(0.4, 600, 2500))),
        "MZ_ingame_sfx_5move_Fin": effect(PLAIN, (0, 1, run(bell, "C6 G6", 0.07, 0.5)), (0, 0.7, bubble(600))),
        "MZ_ingame_daily_block": effect(PLAIN, (0, 1, bubble(520, 0.14)), (0.06, 0.5, twinkle(5, 0.3, 4))),
        "MZ_ingame_item_mh": effect(SOFT, (0, 1, run(marimba, "G4 D5", 0.06))),
        "MZ_ingame_item_cb": effect(SOFT, (0, 1, run(marimba, "A4 E5", 0.06)), (0, 0.4, fizz(4, 0.15))),
        "MZ_ingame_item_hammer": effect(FULL, (0, 0.6, whoosh(0.2, 1800, 400)), (0.16, 1, knock(190, 0.2)),
                                        (0.17, 0.7, crunch(4, 0.15, 700, 3000))),
        "MZ_ingame_item_cb_used": effect(FULL, (0, 1, boom(0.5, 90)), (0.03, 0.5, fizz(14, 0.7, 2))),
        "MZ_ingame_item_rocket_used": effect(PLAIN, (0, 1, whoosh(0.7, 300, 2800)), (0, 0.3, glide(200, 900, 0.6, 1.5, 0.04))),
    }


def ui():
    return {
        "MZ_lobby_sfx_click": effect(SOFT, (0, 1, bubble(560, 0.06)), (0, 0.4, marimba("G5", 0.12))),
        "MZ_lobby_sfx_popup_close": effect(SOFT, (0, 1, glide(760, 330, 0.11))),
        "MZ_lobby_sfx_popup_high": effect(FAINT, (0, 1, bubble(900))),
        "MZ_lobby_sfx_popup_mid": effect(FAINT, (0, 1, bubble(680))),
        "MZ_lobby_sfx_popup_low": effect(FAINT, (0, 1, bubble(480))),
        "MZ_lobby_sfx_popup_slide": effect(FAINT, (0, 1, whoosh(0.25, 700, 1900))),
        "MZ_ingame_sfx_slide_in": effect(SOFT - 2, (0, 1, whoosh(0.32, 400, 2000))),
        "MZ_ingame_sfx_slide_out": effect(SOFT - 2, (0, 1, whoosh(0.32, 2000, 400))),
        "MZ_ingame_sfx_zoom_in": effect(SOFT, (0, 0.8, whoosh(0.18, 500, 1800)), (0.04, 0.6, run(marimba, "C5 G5", 0.06, 0.25))),
        "MZ_ingame_sfx_zoom_out": effect(SOFT, (0, 0.8, whoosh(0.18, 1800, 500)), (0.02, 0.6, run(marimba, "G5 C5", 0.06, 0.25))),
        "MZ_ingame_buy_coin_start": effect(FAINT, (0, 1, bell("A5", 0.15)), (0, 0.8, whoosh(0.2, 1200, 3200))),
        "MZ_ingame_buy_coin_end": effect(SOFT, (0, 1, run(bell, "D6 G6", 0.045, 0.3)), (0, 0.3, puff(0.03, 3000, 6000))),
        "MZ_ingame_buy_item": effect(PLAIN, (0, 1, run(bell, "E5 G5 C6 E6", 0.06, 0.6)), (0, 0.6, knock(350))),
    }


def events():
    return {
        "MZ_Lobby_sfx_dailybonus_get": fanfare(FULL, "E5 G5 A5", 0.09, "G5 C6 E6", 0.8),
        "MZ_Lobby_sfx_goalbox": effect(FULL, (0, 1, bubble(330, 0.16)), (0.1, 0.5, run(bell, scale(0, 9), 0.05)),
                                       (0.5, 0.2, twinkle(8, 0.7))),
        "MZ_Lobby_wheel_loop": effect(SOFT, (0, 1, run(knock, [950] * 29, 0.035, 0.04)), (0, 0.5, whoosh(1, 400, 1500))),
        "MZ_Lobby_wheel_end": effect(SOFT, (0, 1, wheel_slowing())),
        "QV_lobby_slot_reel_start": effect(SOFT, (0, 1.5, knock(180, 0.15)), (0.1, 0.6, run(marimba, scale(0, 4) * 5, 0.075, 0.14))),
        "QV_lobby_slot_reel_stop": effect(PLAIN, (0, 1, knock(210, 0.12)), (0.01, 0.4, marimba("C5", 0.2))),
        "QV_lobby_slot_reward": fanfare(FULL, "C5 E5 G5 E5 G5 C6", 0.08, "G5 C6 E6"),
        "QV_lobby_slot_lucky": effect(FULL - 1, (0, 1, run(bell, ["C6", "E6"] * 4 + ["G6"], 0.07, 0.5)), (0, 0.8, whoosh(0.6, 600, 3000))),
    }


FOLDERS = {"board": board, "specials": specials, "play": play, "ui": ui, "events": events}
