include ping.kts
