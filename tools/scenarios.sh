# Pieces of driver runs that tools/bench and tools/soak share.

# The options of a player who has consented, is named, and has had the daily reward of the driver's first day.
RETURNING_PLAYER=(--pref PrivacyPolicy.Accepted=1 --pref IsLoggedIn=1 --pref 'PlayerName="Ann"'
    --pref 'DailyRewardTimeStamp="639347400000000000"')

# enter_arena dungeon|coliseum: the steps from the main page into a match
enter_arena() {
    echo "until MainPage
tap MainPage._levelsButton
until LevelSelectionPopup
tap LevelSelectionPopup._$1Button
until HUD"
}

# field NAME: that figure of the stats lines on standard input
field() { grep -oP "\"$1\":\K[0-9.e-]+"; }
