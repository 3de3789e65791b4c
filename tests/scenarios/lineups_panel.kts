# The panel from the top bar: saving over a name asks first, No keeps the old line-up, Yes
# replaces it; Load puts the saved teams on a fresh screen and closes the panel.
click LineUpsButton
type LineUpNameInput Team
click LineUpSaveButton
dump
select dropdownPlayerA 482
click LineUpSaveButton
click LineUpConfirmNoButton
click LineUpSaveButton
dump
click LineUpConfirmYesButton
select dropdownPlayerA 84
click LineUpLoadButton
dump
