-- The rows of the microclimate measurement cards, one row each, numbered within the card
-- (ID = the card's ID, that of its PMKlmGrc / PMKlmZim / PMKlmUmiar row).

-- Hot card: one WBGT measurement per row - the place on the body ("całe ciało", "głowa",
-- "brzuch", "kostki nóg"), globe, natural wet-bulb and air temperatures [°C], duration [min],
-- WBGT [°C] and metabolic rate [W/m2].
CREATE TABLE PMIKRGP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  MIEJSCE       VARCHAR(10),
  TG            FLOAT,
  TNW           FLOAT,
  TA            FLOAT,
  TPOM          FLOAT,
  WBGT          FLOAT,
  M             FLOAT,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CONSTRAINT PK_PMIKRGP PRIMARY KEY (ID, POMIARID)
);

-- Cold cards: one activity of the shift per row - exposure time [min], air velocity (version 1)
-- or relative air velocity (versions 2 and 3) [m/s], air temperature [°C], the WCI of version 1;
-- versions 2 and 3: outdoor work 1/0, metabolic rate and mechanical power [W/m2], mean radiant
-- temperature [°C], air permeability of the clothing [l/m2s], walking speed [m/s], relative
-- humidity [%], basic insulation of the clothing worn [clo]; version 3 the air velocity at 10 m
-- height [km/h].
CREATE TABLE PMIKRZP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  TPOM          FLOAT,
  VAR           FLOAT,
  TA            FLOAT,
  WARTZM        FLOAT,
  PRACANAZEWN   SMALLINT,
  M             FLOAT,
  W             FLOAT,
  TR            FLOAT,
  P             FLOAT,
  VWALK         FLOAT,
  RH            FLOAT,
  ICL           FLOAT,
  V10           FLOAT,
  CONSTRAINT PK_PMIKRZP PRIMARY KEY (ID, POMIARID)
);

-- Moderate card: one activity per row - metabolic rate and external work [W/m2], thermal
-- resistance of the clothing [m2°C/W], air and mean radiant temperatures [°C], air velocity
-- [m/s], water-vapour pressure [Pa], PMV and PPD [%].
CREATE TABLE PMIKRUP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  M             FLOAT,
  W             FLOAT,
  ICL           FLOAT,
  TA            FLOAT,
  TR            FLOAT,
  VAR           FLOAT,
  PA            FLOAT,
  WARTZMPMV     FLOAT,
  WARTZMPPD     FLOAT,
  CONSTRAINT PK_PMIKRUP PRIMARY KEY (ID, POMIARID)
);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PMIKRGP ADD CONSTRAINT FK_PMIKRGP_Karta FOREIGN KEY (ID) REFERENCES PMKLMGRC (ID);
ALTER TABLE PMIKRZP ADD CONSTRAINT FK_PMIKRZP_Karta FOREIGN KEY (ID) REFERENCES PMKLMZIM (ID);
ALTER TABLE PMIKRUP ADD CONSTRAINT FK_PMIKRUP_Karta FOREIGN KEY (ID) REFERENCES PMKLMUMIAR (ID);
