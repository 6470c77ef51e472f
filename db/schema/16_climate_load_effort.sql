-- Physical effort (50003) and psychological load (20001): one row per measurement session, keyed
-- by the measurement's PCzynSes ID.

-- Physical effort: the measured energy expenditure per 8-hour shift [kJ], per minute [kJ/min] and
-- per 6-hour shift [kJ]; the groups employed (women, pregnant women, men) and the juvenile
-- categories assessed (boys and girls 16-18, under 16) as 0/1; the limits of the chosen groups;
-- the method version 1 or 2. The card adds the unit of its activities (0 kJ, 1 kcal) and the
-- activity of the largest expenditure.
CREATE TABLE PWysFiz (
  Id              INTEGER NOT NULL,
  IdSesjaPom      INTEGER NOT NULL,
  IdCzynn         INTEGER NOT NULL,
  WartZmNaZmRob   FLOAT,
  WartZmNaMin     FLOAT,
  WartZmNa6h      FLOAT,
  Kobiety         SMALLINT,
  KobCiez         SMALLINT,
  Mezczyzni       SMALLINT,
  Chlpc18         SMALLINT,
  Dziewcz18       SMALLINT,
  Chlpc16         SMALLINT,
  Dziewcz16       SMALLINT,
  WartDopNaZmRob  FLOAT,
  WartDopNaMin    FLOAT,
  WartDopNa6h     FLOAT,
  Wersja          SMALLINT,
  Jednostka       SMALLINT DEFAULT 0,
  Czynnosc        VARCHAR(40),
  CONSTRAINT PK_PWysFiz PRIMARY KEY (Id),
  CONSTRAINT UQ_PWysFiz UNIQUE (IdSesjaPom)
);

-- The activities of a physical-effort card, numbered within the card (ID = the card's ID):
-- duration in the shift [min] and expenditure per minute in the card's unit.
CREATE TABLE PWFIZP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  T             SMALLINT,
  WEMIN         FLOAT,
  CONSTRAINT PK_PWFIZP PRIMARY KEY (ID, POMIARID)
);

-- Psychological load: the number of points and the answers "T"/"N" of the card's 20 criteria.
CREATE TABLE PPsych (
  ID            INTEGER NOT NULL,
  IDSESJAPOM    INTEGER,
  IDCZYNN       INTEGER NOT NULL,
  LICZBAPKT     INTEGER,
  OBC1          CHAR(1),
  OBC2          CHAR(1),
  OBC3          CHAR(1),
  OBC4          CHAR(1),
  OBC5          CHAR(1),
  OBC6          CHAR(1),
  OBC7          CHAR(1),
  OBC8          CHAR(1),
  OBC9          CHAR(1),
  OBC10         CHAR(1),
  OBC11         CHAR(1),
  OBC12         CHAR(1),
  OBC13         CHAR(1),
  OBC14         CHAR(1),
  OBC15         CHAR(1),
  OBC16         CHAR(1),
  OBC17         CHAR(1),
  OBC18         CHAR(1),
  OBC19         CHAR(1),
  OBC20         CHAR(1),
  CONSTRAINT PK_PPsych PRIMARY KEY (ID),
  CONSTRAINT UQ_PPsych UNIQUE (IDSESJAPOM, IDCZYNN)
);

ALTER TABLE PWysFiz ADD CONSTRAINT FK_PWysFiz_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PPsych ADD CONSTRAINT FK_PPsych_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PWFIZP ADD CONSTRAINT FK_PWFIZP_Karta FOREIGN KEY (ID) REFERENCES PWYSFIZ (ID);
