frame
include pong.kts
